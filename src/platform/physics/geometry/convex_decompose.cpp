#include "platform/physics/geometry/convex_decompose.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

namespace rd::geometry {
namespace {

// Relative slack for "this turn is straight": scale-free, so pixel and metre paths behave alike.
constexpr float kStraight = 1e-5f;

float turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float scale = glm::length(b - a) * glm::length(c - b);
  return scale > 0.0f ? cross(a, b, c) / scale : 0.0f;
}

// touching: a point on the triangle's border counts as inside.
bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, bool touching) {
  if (touching) return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
  return cross(a, b, p) > 0.0f && cross(b, c, p) > 0.0f && cross(c, a, p) > 0.0f;
}

// 1 for an equilateral triangle, towards 0 for a sliver.
float shapeQuality(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float sum = glm::dot(b - a, b - a) + glm::dot(c - b, c - b) + glm::dot(a - c, a - c);
  return sum > 0.0f ? 2.0f * std::sqrt(3.0f) * cross(a, b, c) / sum : 0.0f;
}

using Loop = std::vector<int>;  // indices into the cleaned polygon

class EarClipper {
public:
  explicit EarClipper(const Path& poly) : poly_(poly), n_(int(poly.size())), prev_(n_), next_(n_), ear_(n_) {
    for (int i = 0; i < n_; ++i) {
      prev_[i] = (i + n_ - 1) % n_;
      next_[i] = (i + 1) % n_;
    }
    for (int i = 0; i < n_; ++i) ear_[i] = isEar(i);
  }

  std::vector<Loop> triangles() {
    std::vector<Loop> out;
    int remaining = n_;
    int any = 0;
    while (remaining > 3) {
      const int v = pickEar(any);
      out.push_back({prev_[v], v, next_[v]});
      const int p = prev_[v], q = next_[v];
      next_[p] = q;
      prev_[q] = p;
      ear_[v] = false;
      any = p;
      --remaining;
      if (stale_) {
        refreshAll(p);
      } else {
        ear_[p] = isEar(p);
        ear_[q] = isEar(q);
      }
    }
    out.push_back({prev_[any], any, next_[any]});
    return out;
  }

private:
  bool convexAt(int i) const { return turn(poly_[prev_[i]], poly_[i], poly_[next_[i]]) > kStraight; }

  // strict: a reflex point on the border blocks the ear too.
  bool isEar(int i, bool strict = true) const {
    if (!convexAt(i)) return false;
    const int p = prev_[i], q = next_[i];
    // Only a reflex point can sit inside an ear of a simple polygon.
    for (int j = next_[q]; j != p; j = next_[j]) {
      if (convexAt(j)) continue;
      if (poly_[j] == poly_[p] || poly_[j] == poly_[i] || poly_[j] == poly_[q]) continue;
      if (insideTriangle(poly_[j], poly_[p], poly_[i], poly_[q], strict)) return false;
    }
    return true;
  }

  int pickEar(int start) {
    int best = -1, touching = -1, fallback = start;
    float bestQ = -1.0f, touchingQ = -1.0f, fallbackQ = -1e30f;
    int v = start;
    do {
      const float q = shapeQuality(poly_[prev_[v]], poly_[v], poly_[next_[v]]);
      if (ear_[v] && q > bestQ) { bestQ = q; best = v; }
      if (q > fallbackQ) { fallbackQ = q; fallback = v; }
      v = next_[v];
    } while (v != start);
    if (best >= 0) return best;
    // No clean ear. Points lined up exactly on a diagonal (grids, combs) block every ear under
    // the strict test; an ear that only touches them is still sound. Failing that the polygon
    // crosses itself: clip the best-shaped corner so the work ends. Either way other corners
    // may have changed, so all are re-tested afterwards.
    stale_ = true;
    do {
      const float q = shapeQuality(poly_[prev_[v]], poly_[v], poly_[next_[v]]);
      if (q > touchingQ && isEar(v, false)) { touchingQ = q; touching = v; }
      v = next_[v];
    } while (v != start);
    return touching >= 0 ? touching : fallback;
  }

  void refreshAll(int start) {
    int v = start;
    do {
      ear_[v] = isEar(v);
      v = next_[v];
    } while (v != start);
    stale_ = false;
  }

  const Path& poly_;
  int n_;
  std::vector<int> prev_, next_;
  std::vector<bool> ear_;
  bool stale_ = false;
};

// Corners of the loop that are real turns; straight-through points do not count against the limit.
int cornerCount(const Path& poly, const Loop& loop) {
  int count = 0;
  const size_t n = loop.size();
  for (size_t k = 0; k < n; ++k) {
    if (std::fabs(turn(poly[loop[(k + n - 1) % n]], poly[loop[k]], poly[loop[(k + 1) % n]])) > kStraight) ++count;
  }
  return count;
}

bool loopConvex(const Path& poly, const Loop& loop) {
  const size_t n = loop.size();
  for (size_t k = 0; k < n; ++k) {
    if (turn(poly[loop[(k + n - 1) % n]], poly[loop[k]], poly[loop[(k + 1) % n]]) < -kStraight) return false;
  }
  return true;
}

// Joins two loops across the edge a-b (a -> b in `first`, b -> a in `second`).
Loop joinAcross(const Loop& first, const Loop& second, int a, int b) {
  Loop out;
  const size_t n1 = first.size(), n2 = second.size();
  const size_t ib = size_t(std::find(first.begin(), first.end(), b) - first.begin());
  for (size_t k = 0; k < n1; ++k) {  // b ... a along first
    out.push_back(first[(ib + k) % n1]);
    if (out.back() == a) break;
  }
  const size_t ia = size_t(std::find(second.begin(), second.end(), a) - second.begin());
  for (size_t k = 1; k < n2; ++k) {  // after a, up to before b, along second
    const int v = second[(ia + k) % n2];
    if (v == b) break;
    out.push_back(v);
  }
  return out;
}

bool hasEdge(const Loop& loop, int a, int b) {
  const size_t n = loop.size();
  for (size_t k = 0; k < n; ++k)
    if (loop[k] == a && loop[(k + 1) % n] == b) return true;
  return false;
}

std::vector<Loop> mergeConvex(const Path& poly, std::vector<Loop> pieces, int maxVertices) {
  // Every diagonal is an edge shared by two triangles; longest first, since long diagonals
  // are the ones that bound thin triangles.
  std::map<std::pair<int, int>, std::vector<int>> shared;
  for (int t = 0; t < int(pieces.size()); ++t) {
    for (int k = 0; k < 3; ++k) {
      const int a = pieces[t][k], b = pieces[t][(k + 1) % 3];
      shared[{std::min(a, b), std::max(a, b)}].push_back(t);
    }
  }
  struct Diagonal { int a, b, t1, t2; float length; };
  std::vector<Diagonal> diagonals;
  for (const auto& [edge, owners] : shared) {
    if (owners.size() != 2) continue;
    diagonals.push_back({edge.first, edge.second, owners[0], owners[1], glm::length(poly[edge.first] - poly[edge.second])});
  }
  std::sort(diagonals.begin(), diagonals.end(), [](const Diagonal& x, const Diagonal& y) { return x.length > y.length; });

  std::vector<int> owner(pieces.size());
  for (size_t i = 0; i < owner.size(); ++i) owner[i] = int(i);
  auto root = [&](int t) {
    while (owner[size_t(t)] != t) t = owner[size_t(t)];
    return t;
  };
  for (const auto& d : diagonals) {
    const int p = root(d.t1), q = root(d.t2);
    if (p == q) continue;
    const bool forward = hasEdge(pieces[size_t(p)], d.a, d.b);
    const Loop merged = forward ? joinAcross(pieces[size_t(p)], pieces[size_t(q)], d.a, d.b)
                                : joinAcross(pieces[size_t(p)], pieces[size_t(q)], d.b, d.a);
    if (cornerCount(poly, merged) > maxVertices || !loopConvex(poly, merged)) continue;
    pieces[size_t(p)] = merged;
    pieces[size_t(q)].clear();
    owner[size_t(q)] = p;
  }
  std::vector<Loop> out;
  for (auto& loop : pieces)
    if (!loop.empty()) out.push_back(std::move(loop));
  return out;
}

// The loop's points without its straight-through ones.
Path cornersOf(const Path& poly, const Loop& loop) {
  Path out;
  const size_t n = loop.size();
  for (size_t k = 0; k < n; ++k) {
    const glm::vec2 a = poly[loop[(k + n - 1) % n]], b = poly[loop[k]], c = poly[loop[(k + 1) % n]];
    if (std::fabs(turn(a, b, c)) > kStraight) out.push_back(b);
  }
  return out;
}

bool isSliver(const Path& piece, const DecomposeOptions& options) {
  if (piece.size() < 3 || area(piece) < options.minPieceArea) return true;
  // Two points closer than the weld distance would be merged by the physics engine, which
  // then may not find a polygon at all.
  const float minGap = options.weldDistance * 0.5f;
  for (size_t i = 0; i < piece.size(); ++i)
    for (size_t j = i + 1; j < piece.size(); ++j)
      if (glm::length(piece[i] - piece[j]) < minGap) return true;
  return false;
}

}  // namespace

Path cleanPolygon(const Path& polygon, float weldDistance) {
  Path out;
  for (const auto& p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    if (!out.empty() && glm::length(p - out.back()) < weldDistance) continue;
    out.push_back(p);
  }
  while (out.size() > 1 && glm::length(out.front() - out.back()) < weldDistance) out.pop_back();
  if (out.size() < 3) return {};
  makeCounterClockwise(out);
  // Points that stand less than the slack off the line of their neighbours, and zero-width spikes.
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const size_t n = out.size();
      const glm::vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
      const float base = glm::length(c - a);
      const float offLine = base > 0.0f ? std::fabs(cross(a, b, c)) / base : 0.0f;
      if (offLine < weldDistance * 0.5f || std::fabs(turn(a, b, c)) <= kStraight) {
        out.erase(out.begin() + std::ptrdiff_t(i));
        changed = true;
      }
    }
  }
  if (out.size() < 3 || area(out) <= 0.0f) return {};
  return out;
}

std::vector<Path> splitConvex(const Path& convex, int maxVertices) {
  if (maxVertices < 3) maxVertices = 3;
  if (int(convex.size()) <= maxVertices) return {convex};
  std::vector<Path> out;
  size_t k = 1;
  while (k + 1 < convex.size()) {
    Path piece{convex[0]};
    for (size_t j = k; j < convex.size() && int(piece.size()) < maxVertices; ++j) piece.push_back(convex[j]);
    k += piece.size() - 2;
    out.push_back(std::move(piece));
  }
  return out;
}

std::vector<Path> decomposeConvex(const Path& polygon, const DecomposeOptions& options) {
  const Path poly = cleanPolygon(polygon, options.weldDistance);
  if (poly.size() < 3) return {};
  const int maxVertices = std::max(3, options.maxVertices);
  std::vector<Path> out;
  if (isConvex(poly)) {
    for (auto& piece : splitConvex(poly, maxVertices))
      if (!isSliver(piece, options)) out.push_back(std::move(piece));
    return out;
  }
  for (const auto& loop : mergeConvex(poly, EarClipper(poly).triangles(), maxVertices)) {
    Path piece = cornersOf(poly, loop);
    if (!isSliver(piece, options)) out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace rd::geometry
