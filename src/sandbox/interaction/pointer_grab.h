#pragma once
// What the sandbox's drag behaviours share: where a grab started and how far the finger has gone.
//
// Screen positions here are pixels from the bottom-left corner, y up, with the depth from the
// camera in z; a swipe upwards is a positive y. World points under the finger are taken at the
// grabbed object's depth, so dragging keeps an object's z.
#include <optional>
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class PointerGrab : public Behaviour {
public:
  Vec3 screenPoint{0.0f};  // screen position of the held object at the press; z its depth
  Vec3 offset{0.0f};       // held object's position minus the world point under the finger, at the press
  Vec3 oldMouse{0.0f};     // pointer's screen position at the press
  Vec3 mouseSpeed{0.0f};   // pixels: the pointer's screen position at the press minus where it is now

  // The pointer's screen position now (z 0).
  static Vec3 pointerScreen();
  // Whether the finger holds something in the world now. The follow camera keeps still meanwhile:
  // a view that followed a dragged player would carry the point under the finger away with it.
  static bool anyHeld();

protected:
  template <class T>
  static void describeGrab(TypeBuilder<T>& t) {
    t.field("screenPoint", &PointerGrab::screenPoint)
        .field("offset", &PointerGrab::offset)
        .field("oldMouse", &PointerGrab::oldMouse)
        .field("mouseSpeed", &PointerGrab::mouseSpeed);
  }

  // The press: remembers the pointer, the object's screen position and the grab offset.
  // False (nothing changed) when the scene has no camera.
  bool grab(const Object& held);
  // Where the grabbed object goes now: the world point under the finger at the depth of the press
  // plus the grab offset. Nothing without a grab or a camera.
  std::optional<Vec3> heldPosition() const;
  // The release: mouseSpeed = oldMouse - the pointer's screen position now; the grab ends.
  void release();
  // mouseSpeed = oldMouse - the pointer's screen position now.
  void measureSwipe();
  bool grabbed() const { return grabbed_; }
  // Whether the finger has ever pressed on it: before that there is no press point to measure from.
  bool everGrabbed() const { return everGrabbed_; }

private:
  static std::vector<Ref<PointerGrab>>& holders();

  bool grabbed_ = false;
  bool everGrabbed_ = false;
};

}  // namespace rd
