#pragma once
// A digit picture: setNumber shows the digit 0 to 9 on the object's sprite renderer.
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd::kids {

class NumberScript : public Behaviour {
public:
  static void describe(TypeBuilder<NumberScript>& t);

  SpritePtr Number0, Number1, Number2, Number3, Number4, Number5, Number6, Number7, Number8, Number9;

  // Digit i; any other number changes nothing.
  void setNumber(int i);
};

}  // namespace rd::kids
