#pragma once
// A ragdoll part or prop that the finger picks up: it follows the finger and spins while held, and
// knocks over any balancing ragdoll limb it hits (faster than kKnockSpeed) for three seconds,
// pushing it by how far the finger is from where it pressed. Let go with a flick (faster than
// ReleaseSpeed::kThrowSpeed) it is thrown with a force that grows with the swipe from press to
// release; let go slowly it is put down where it is. Picking up a ragdoll that gave up standing
// (Balance) makes it try again.
#include "sandbox/interaction/pointer_grab.h"
#include "sandbox/tools/release_speed.h"

namespace rd {

class Balance;
class RigidBody2D;

class DragThrow : public PointerGrab {
public:
  static void describe(TypeBuilder<DragThrow>& t);

  Ref<RigidBody2D> rigidbody2;  // receives the throw; the object's own body, found on the first frame
  float speed = 5;              // newtons of throw per pixel of swipe
  float Force = 0;              // newtons of knock per pixel of the finger's offset, on contact
  bool Parent = false;          // move the parent instead of this object
  bool Car = false;             // marks a vehicle part; nothing reads it
  Ref<Object> TransformObject;  // what the finger moves: this object or its parent, set on the first frame
  bool MouseDown = false;       // held now

  static constexpr float kSpinDegreesPerSecond = 180 * 0.5f;
  static constexpr float kKnockSeconds = 3;
  // Slower than this (units/s between the two bodies) a touch is leaning, not a hit: ragdolls
  // settling against each other in a pile do not keep knocking each other over.
  static constexpr float kKnockSpeed = 3.0f;

  // The throw for a swipe: -(mouseSpeed.x, mouseSpeed.y) × speed, that is (release - press) × speed.
  static Vec2 throwForce(Vec3 mouseSpeed, float speed);

  void start() override;
  void update() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerDrag(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onDisable() override;
  void letGo() override;

private:
  // While held, a part dragged on its own is moved by the finger alone (kinematic): the joints pull
  // the rest of the ragdoll after it instead of pulling it away from under the finger.
  void hold(bool held);

  bool carried_ = false;
  ReleaseSpeed release_;  // the finger's travel in the world, for telling a flick from a placement
};

}  // namespace rd
