#pragma once
// What a widget component does with the pointer. The event system finds, for a press, the nearest
// object from the hit widget up to its canvas that has a component taking presses (and another
// taking drags), and sends the events to every such component of that object.
#include "platform/core/math.h"

namespace rd {

struct PointerData {
  static constexpr int kPrimary = -1;
  int pointerId = kPrimary;  // the primary pointer, or the id of a further finger
  Vec2 position{0, 0};       // pixels from the top-left
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};          // moved since the last frame
};

class PointerHandler {
public:
  virtual ~PointerHandler() = default;
  virtual bool takesPress() const { return false; }
  virtual bool takesDrag() const { return false; }
  // A widget that follows the pointer from the first pixel (a slider) skips the drag threshold.
  virtual bool dragsAtOnce() const { return false; }

  virtual void pointerDown(const PointerData&) {}
  // The press ended, wherever the pointer is now.
  virtual void pointerUp(const PointerData&) {}
  // Pressed and released over this same widget, without dragging in between.
  virtual void pointerClick(const PointerData&) {}
  // Every frame the pointer moves during a drag, then once when it ends.
  virtual void drag(const PointerData&) {}
  virtual void endDrag(const PointerData&) {}
};

}  // namespace rd
