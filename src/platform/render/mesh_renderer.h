#pragma once
// Draws the mesh of the MeshFilter on its object, filled with `color` or with a texture that
// repeats across it and scrolls with `textureOffset` (parallax layers, moving water, clouds).
#include "platform/core/registry.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/vertex.h"

#include <vector>

namespace rd {

class MeshRenderer : public Drawable {
public:
  static void describe(TypeBuilder<MeshRenderer>& t);

  SpritePtr texture;             // none: the mesh is filled with `color`
  Color color{1, 1, 1, 1};       // tint of the texture
  Vec2 textureOffset{0, 0};      // added to the mesh's uv; whole numbers look the same
  Vec2 textureScale{1, 1};       // repeats of the texture per uv unit

  void draw(const DrawContext& context) override;

private:
  std::vector<Vertex> triangles_;  // kept between frames to save allocations
};

}  // namespace rd
