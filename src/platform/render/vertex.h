#pragma once
// Screen-space drawing types: a vertex in pixels (y down) with a colour and texture coordinates,
// and an axis-aligned rectangle in pixels.
#include "platform/render/color.h"

#include <glm/vec2.hpp>

namespace rd {

struct Vertex {
  glm::vec2 position{0, 0};
  Color color = kWhite;
  glm::vec2 uv{0, 0};
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool overlaps(float minX, float minY, float maxX, float maxY) const {
    return maxX > x && maxY > y && minX < x + w && minY < y + h;
  }
};

}  // namespace rd
