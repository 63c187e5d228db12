#pragma once
// A draggable object of the playground: while a finger or the mouse holds it, it is pulled towards
// the pointer (harder the farther it is on screen) and stops dead every frame, so it follows the
// pointer without swinging; A and D, or the turn buttons, turn it while it is held.
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace rd {
class Button;
class RigidBody2D;
}  // namespace rd

namespace rd::pointer_tools {

class mouseInteractionScript : public Behaviour {
public:
  static void describe(TypeBuilder<mouseInteractionScript>& t);

  Ref<RigidBody2D> rg;         // the body that is pulled
  float decelerationRate = 1;  // share of the velocity removed each frame while pulled (1 stops it)
  float rotationSpeed = 50;    // degrees per second
  bool enablemove = false;     // a pointer is dragging this object
  Ref<Button> turn1, turn2;    // turn left, turn right
  float force = 10;            // kept for scene data; the pull has no factor of its own
  int layerMask = -1;          // kept for scene data

  // One frame's turn to the left (TONEBTN) or right (TTWOBTN), only while held.
  void TONEBTN();
  void TTWOBTN();

  // Listens to the turn buttons (each held object turns when they are clicked).
  void start() override;
  void update() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

  // The pull for a body at screen point `screen` (pixels) and `depth` units in front of the camera,
  // at world point `body`, towards a pointer at pixel `pointer` and world point `target`.
  static Vec2 pullForce(Vec2 screen, float depth, Vec2 body, Vec2 pointer, Vec2 target);

private:
  void turn(float degreesPerSecond);

  Vec2 pointerPixel_{0, 0};  // where the holding finger is, pixels
  Vec2 pointerWorld_{0, 0};
  int finger_ = -1;          // the finger holding it; -1 when free
  Subscription onTurn1_, onTurn2_;
};

}  // namespace rd::pointer_tools
