#include "platform/physics/geometry/outline_trace.h"

#include <cstddef>

namespace rd::geometry {
namespace {

// The samples sit at pixel centres; the grid is padded with one empty sample on every side so
// that every loop closes. A crossing lies on a grid edge between two neighbouring samples.
class MarchingSquares {
public:
  MarchingSquares(const RgbaView& image, const TraceOptions& options)
      : image_(image), threshold_(options.alphaThreshold),
        stride_(image.stride > 0 ? image.stride : image.width * 4),
        cols_(image.width + 2), rows_(image.height + 2),
        next_(size_t(cols_) * size_t(rows_) * 2, -1),
        points_(next_.size()) {}

  TracedOutline run(float minArea) {
    for (int y = -1; y < image_.height; ++y) {
      for (int x = -1; x < image_.width; ++x) linkCell(x, y);
    }
    return collectLoops(minArea);
  }

private:
  int alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return 0;
    return image_.pixels[size_t(y) * size_t(stride_) + size_t(x) * 4 + 3];
  }
  bool solid(int x, int y) const { return alpha(x, y) >= threshold_; }

  // Crossing on the edge from sample (x0, y0) to its right or lower neighbour.
  int crossing(int x0, int y0, bool vertical) {
    const int x1 = vertical ? x0 : x0 + 1;
    const int y1 = vertical ? y0 + 1 : y0;
    const int key = ((y0 + 1) * cols_ + (x0 + 1)) * 2 + (vertical ? 1 : 0);
    const float a0 = float(alpha(x0, y0)), a1 = float(alpha(x1, y1));
    // Interpolating the alpha keeps anti-aliased edges smooth instead of stepped.
    float t = (a1 != a0) ? (float(threshold_) - 0.5f - a0) / (a1 - a0) : 0.5f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    points_[size_t(key)] = glm::vec2(float(x0) + 0.5f + t * float(x1 - x0), float(y0) + 0.5f + t * float(y1 - y0));
    return key;
  }

  // One cell has corners a (x, y), b (x+1, y), c (x+1, y+1), d (x, y+1). Walking its perimeter
  // a -> b -> c -> d, each crossing either enters or leaves the solid. A segment from an entering
  // crossing to a leaving one keeps the solid on the same side everywhere, so loops come out with
  // one orientation for outlines and the other for holes.
  void linkCell(int x, int y) {
    const bool s[4] = {solid(x, y), solid(x + 1, y), solid(x + 1, y + 1), solid(x, y + 1)};
    int mask = 0;
    for (int i = 0; i < 4; ++i) mask |= s[i] ? (1 << i) : 0;
    if (mask == 0 || mask == 15) return;

    int keys[4];
    bool entering[4];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      if (s[i] == s[j]) continue;
      switch (i) {
        case 0: keys[count] = crossing(x, y, false); break;          // top a-b
        case 1: keys[count] = crossing(x + 1, y, true); break;       // right b-c
        case 2: keys[count] = crossing(x, y + 1, false); break;      // bottom d-c
        default: keys[count] = crossing(x, y, true); break;          // left a-d
      }
      entering[count] = s[j];
      ++count;
    }
    if (count == 2) {
      const int e = entering[0] ? 0 : 1;
      next_[size_t(keys[e])] = keys[1 - e];
      return;
    }
    // Saddle: join the two solid corners through the centre when the centre itself is solid,
    // otherwise keep them apart. With hard-edged alpha the centre sits exactly on the crossing
    // level, so diagonal neighbours join: a thin diagonal stroke stays one piece. Joined means
    // each entering crossing pairs with the previous leaving one along the perimeter; apart
    // means with the next one.
    const float centre = float(alpha(x, y) + alpha(x + 1, y) + alpha(x + 1, y + 1) + alpha(x, y + 1)) / 4.0f;
    const int step = centre >= float(threshold_) - 0.5f ? 3 : 1;
    for (int i = 0; i < 4; ++i) {
      if (entering[i]) next_[size_t(keys[i])] = keys[(i + step) % 4];
    }
  }

  TracedOutline collectLoops(float minArea) {
    TracedOutline result;
    std::vector<bool> seen(next_.size(), false);
    for (size_t start = 0; start < next_.size(); ++start) {
      if (next_[start] < 0 || seen[start]) continue;
      Path loop;
      size_t key = start;
      while (!seen[key] && next_[key] >= 0) {
        seen[key] = true;
        loop.push_back(points_[key]);
        key = size_t(next_[key]);
      }
      const float a = signedArea(loop);
      if (loop.size() < 3 || (a < 0.0f ? -a : a) < minArea) continue;
      // In y-down pixels, loops with the solid on their left come out with negative area.
      (a < 0.0f ? result.outlines : result.holes).push_back(std::move(loop));
    }
    return result;
  }

  const RgbaView& image_;
  int threshold_;
  int stride_;
  int cols_;
  int rows_;
  std::vector<int> next_;
  std::vector<glm::vec2> points_;
};

}  // namespace

TracedOutline traceOutline(const RgbaView& image, const TraceOptions& options) {
  if (image.width <= 0 || image.height <= 0) return {};
  const int stride = image.stride > 0 ? image.stride : image.width * 4;
  if (stride < image.width * 4) return {};
  if (image.pixels.size() < size_t(stride) * size_t(image.height - 1) + size_t(image.width) * 4) return {};
  return MarchingSquares(image, options).run(options.minArea);
}

}  // namespace rd::geometry
