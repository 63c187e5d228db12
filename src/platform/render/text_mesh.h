#pragma once
// A text label drawn in the world at its object's position (a countdown over a grenade, a sign):
// centred on the object, `characterSize` world units tall, turning neither with the object nor
// with the camera.
#include <string>

#include "platform/render/color.h"
#include "platform/render/drawable.h"
#include "platform/core/registry.h"

namespace rd {

class TextMesh : public Drawable {
public:
  static void describe(TypeBuilder<TextMesh>& t);

  std::string text;
  float characterSize = 1;  // height of a line, world units (times the object's y scale)
  Color color{1, 1, 1, 1};
  bool bold = true;

  void draw(const DrawContext& context) override;
};

}  // namespace rd
