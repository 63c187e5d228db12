#pragma once
// A finger (or the mouse) pressing, dragging over or releasing a collider, as the collider's
// object and its body's object receive it.
#include "platform/core/math.h"

namespace rd {

struct PointerEvent {
  enum class Phase { Down, Drag, Up };
  static constexpr int kMouse = 0;  // the mouse reports as finger 0

  int finger = kMouse;  // the touch's finger id; every finger has its own press
  Vec2 pixel{0, 0};     // where the finger is now, pixels from the top-left
  Vec2 world{0, 0};     // the same point in the world, on the plane z = 0
  Vec2 pressWorld{0, 0};  // where this press began, in the world
  Phase phase = Phase::Down;
};

}  // namespace rd
