/*
 * Works on edges: the larger near edge and the smaller far edge bound the overlap, and negative
 * spans become zero.
 */
#include "platform/ui/ui_node.h"

#include <algorithm>

namespace rd {

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace rd
