#include "platform/physics/geometry/simplify.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace rd::geometry {
namespace {

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 <= 0.0f) return glm::length(p - a);
  float t = glm::dot(p - a, ab) / len2;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return glm::length(p - (a + t * ab));
}

// Marks the points to keep between first and last (indices into path, last may wrap past the end).
void keepBetween(const Path& path, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  const size_t n = path.size();
  // An explicit stack: long traced outlines would otherwise recurse thousands deep.
  std::vector<std::pair<size_t, size_t>> spans{{first, last}};
  while (!spans.empty()) {
    const auto [lo, hi] = spans.back();
    spans.pop_back();
    if (hi <= lo + 1) continue;
    const glm::vec2 a = path[lo % n], b = path[hi % n];
    float worst = -1.0f;
    size_t worstIndex = lo;
    for (size_t i = lo + 1; i < hi; ++i) {
      const float d = distanceToSegment(path[i % n], a, b);
      if (d > worst) { worst = d; worstIndex = i; }
    }
    if (worst <= tolerance) continue;
    keep[worstIndex % n] = true;
    spans.push_back({lo, worstIndex});
    spans.push_back({worstIndex, hi});
  }
}

size_t farthestFrom(const Path& path, glm::vec2 p) {
  size_t best = 0;
  float bestD = -1.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    const float d = glm::length(path[i] - p);
    if (d > bestD) { bestD = d; best = i; }
  }
  return best;
}

// The three points that span the path widest: two far apart, and the one farthest from their line.
Path widestTriangle(const Path& path) {
  const size_t a = farthestFrom(path, path[0]);
  const size_t b = farthestFrom(path, path[a]);
  size_t c = a;
  float bestD = -1.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    const float d = distanceToSegment(path[i], path[a], path[b]);
    if (d > bestD) { bestD = d; c = i; }
  }
  size_t idx[3] = {a, b, c};
  // Keep the path's own order so the orientation survives.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2 - i; ++j)
      if (idx[j] > idx[j + 1]) std::swap(idx[j], idx[j + 1]);
  return {path[idx[0]], path[idx[1]], path[idx[2]]};
}

}  // namespace

Path simplifyClosed(const Path& path, float tolerance) {
  const size_t n = path.size();
  if (n < 4) return path;
  // Two anchors far apart split the loop into two open runs.
  const size_t a = farthestFrom(path, path[0]);
  const size_t b = farthestFrom(path, path[a]);
  const size_t lo = a < b ? a : b, hi = a < b ? b : a;
  std::vector<bool> keep(n, false);
  keep[lo] = keep[hi] = true;
  keepBetween(path, lo, hi, tolerance, keep);
  keepBetween(path, hi, lo + n, tolerance, keep);
  Path out;
  for (size_t i = 0; i < n; ++i)
    if (keep[i]) out.push_back(path[i]);
  if (out.size() < 3) return widestTriangle(path);
  return out;
}

Path simplifyToBudget(const Path& path, std::size_t maxPoints, float startTolerance) {
  if (path.size() < 3) return path;
  if (maxPoints < 3) maxPoints = 3;
  float tolerance = startTolerance > 0.0f ? startTolerance : 1e-4f;
  Path out = simplifyClosed(path, tolerance);
  for (int round = 0; out.size() > maxPoints && round < 40; ++round) {
    tolerance *= 2.0f;
    out = simplifyClosed(path, tolerance);
  }
  if (out.size() > maxPoints) return widestTriangle(path);
  return out;
}

}  // namespace rd::geometry
