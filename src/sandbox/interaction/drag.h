#pragma once
// An object that the finger only moves, never throws: it follows the finger, pinned to depth 0.
#include "sandbox/interaction/pointer_grab.h"

namespace rd {

class RigidBody2D;

class Drag : public PointerGrab {
public:
  static void describe(TypeBuilder<Drag>& t);

  Ref<RigidBody2D> rigidbody2;  // the object's own body, found on the first frame; nothing pushes it
  float speed = 5;              // kept for scene data; a drag throws nothing
  float Force = 0;              // kept for scene data

  void start() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerDrag(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
};

}  // namespace rd
