#pragma once
// What the sandbox's drag behaviours share: where a grab started and how far the finger has gone.
//
// Screen positions here are pixels from the bottom-left corner, y up, with the depth from the
// camera in z; a swipe upwards is a positive y. World points under the finger are taken at the
// grabbed object's depth, so dragging keeps an object's z.
#include <optional>
#include <vector>

#include "platform/core/pointer_event.h"
#include "platform/core/registry.h"

namespace rd {

class PointerGrab : public Behaviour {
public:
  Vec3 screenPoint{0.0f};  // screen position of the held object at the press; z its depth
  Vec3 offset{0.0f};       // held object's position minus the world point under the finger, at the press
  Vec3 oldMouse{0.0f};     // pointer's screen position at the press
  Vec3 mouseSpeed{0.0f};   // pixels: the pointer's screen position at the press minus where it is now

  // Whether the finger holds something in the world now. The follow camera keeps still meanwhile:
  // a view that followed a dragged player would carry the point under the finger away with it.
  static bool anyHeld();

  // The object the finger last pressed on through a grab (pinned items too), and the frame of
  // that press: what the item tools take as the selected item.
  struct LastPress {
    Ref<Object> object;
    long frame = -1;
  };
  static const LastPress& lastPress();

  // Ends a hold without a release: nothing is thrown and the finger's further moves do nothing.
  virtual void letGo() { grabbed_ = false; }

protected:
  template <class T>
  static void describeGrab(TypeBuilder<T>& t) {
    t.field("screenPoint", &PointerGrab::screenPoint)
        .field("offset", &PointerGrab::offset)
        .field("oldMouse", &PointerGrab::oldMouse)
        .field("mouseSpeed", &PointerGrab::mouseSpeed);
  }

  // The press of the finger in `press`: remembers it, the object's screen position and the grab
  // offset. False (nothing changed) when the scene has no camera or the item is pinned.
  bool grab(const Object& held, const PointerEvent& press);
  // Where the grabbed object goes as the finger drags: the world point under the finger at the
  // depth of the press plus the grab offset. Nothing without a grab or a camera.
  std::optional<Vec3> heldPosition(const PointerEvent& drag);
  // The release: mouseSpeed = oldMouse - where the finger lifted; the grab ends.
  void release(const PointerEvent& up);
  // mouseSpeed = oldMouse - where the finger was last seen.
  void measureSwipe();
  bool grabbed() const { return grabbed_; }
  // Whether the finger has ever pressed on it: before that there is no press point to measure from.
  bool everGrabbed() const { return everGrabbed_; }

private:
  static std::vector<Ref<PointerGrab>>& holders();

  // The finger's screen position (z 0) in the event, remembered as the last seen.
  Vec3 follow(const PointerEvent& e);

  Vec3 lastPointer_{0.0f};  // the finger's screen position in its last event
  bool grabbed_ = false;
  bool everGrabbed_ = false;
};

}  // namespace rd
