#pragma once
// Draws a sprite with its object's full transform seen on the view plane, tinted by `color`
// (its alpha is the opacity) and optionally flipped.
#include "platform/core/registry.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace rd {

class SpriteRenderer : public Drawable {
public:
  static void describe(TypeBuilder<SpriteRenderer>& t);

  SpritePtr sprite;     // nothing is drawn without one
  Color color{1, 1, 1, 1};
  bool flipX = false;   // mirror about the pivot's vertical line
  bool flipY = false;

  void draw(const DrawContext& context) override;
};

}  // namespace rd
