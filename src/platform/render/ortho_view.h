#pragma once
// The orthographic projection of a 2D camera: world units around a centre to screen pixels
// (top-left origin, y down), with the view height fixed by the orthographic size.
#include "platform/core/math.h"
#include "platform/render/affine.h"

namespace rd {

struct OrthoView {
  Vec2 center{0, 0};
  float orthographicSize = 5;  // half the view height, world units
  glm::ivec2 pixels{1280, 720};

  float aspect() const { return pixels.y > 0 ? static_cast<float>(pixels.x) / pixels.y : 1.0f; }
  float pixelsPerUnit() const { return orthographicSize > 0 ? pixels.y / (2 * orthographicSize) : 0.0f; }

  Affine2 worldToScreen() const {
    float ppu = pixelsPerUnit();
    Vec2 mid = Vec2(pixels) * 0.5f;
    return {{ppu, 0}, {0, -ppu}, {mid.x - center.x * ppu, mid.y + center.y * ppu}};
  }
  Vec2 toScreen(Vec2 world) const { return worldToScreen().apply(world); }
  Vec2 toWorld(Vec2 screen) const { return worldToScreen().inverse().apply(screen); }
};

// The object's world matrix seen on the view plane: a half turn about the vertical axis mirrors.
inline Affine2 projectOnView(const Mat4& m) { return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}}; }

}  // namespace rd
