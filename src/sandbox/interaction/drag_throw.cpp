#include "sandbox/interaction/drag_throw.h"

#include "game/balance.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace rd {

void DragThrow::describe(TypeBuilder<DragThrow>& t) {
  describeGrab(t);
  t.field("rigidbody2", &DragThrow::rigidbody2)
      .field("speed", &DragThrow::speed)
      .field("Force", &DragThrow::Force)
      .field("Parent", &DragThrow::Parent)
      .field("Car", &DragThrow::Car)
      .field("TransformObject", &DragThrow::TransformObject)
      .field("MouseDown", &DragThrow::MouseDown);
}

Vec2 DragThrow::throwForce(Vec3 mouseSpeed, float speed) { return -Vec2(mouseSpeed.x, mouseSpeed.y) * speed; }

void DragThrow::start() {
  if (auto* body = object().getComponent<RigidBody2D>()) rigidbody2 = body;
  Object* parent = object().parent();
  TransformObject = Parent && parent ? parent : &object();
}

void DragThrow::update() {
  if (!MouseDown) return;
  float turn = kSpinDegreesPerSecond * engine().time().deltaTime;
  object().setLocalRotation(object().localRotation() * rotationZ(turn));
}

void DragThrow::onPointerDown(const PointerEvent& e) {
  Object* moved = TransformObject.get();
  if (!moved || !grab(*moved, e)) return;
  release_.press(engine().time().unscaledTime, e.world);
  MouseDown = true;
  // A ragdoll picked up out of a pile stops resting and tries to stand again.
  Balance::tryAgainAll(*object().root());
  hold(true);
}

void DragThrow::onPointerDrag(const PointerEvent& e) {
  Object* moved = TransformObject.get();
  std::optional<Vec3> to = heldPosition(e);
  if (!moved || !to) return;
  release_.move(engine().time().unscaledTime, e.world);
  moved->setPosition(*to);
  // The finger carries the body: it keeps no fall speed of its own for the release to add.
  if (RigidBody2D* body = rigidbody2.get()) {
    body->setVelocity({0.0f, 0.0f});
    body->setAngularVelocity(0.0f);
  }
}

void DragThrow::onPointerUp(const PointerEvent& e) {
  if (!grabbed()) return;
  release(e);
  hold(false);
  RigidBody2D* body = rigidbody2.get();
  if (body && release_.throws(engine().time().unscaledTime, e.world))
    body->addForce(throwForce(mouseSpeed, speed), RigidBody2D::ForceMode::Force);
  MouseDown = false;
}

void DragThrow::letGo() {
  PointerGrab::letGo();
  hold(false);
  MouseDown = false;
}

void DragThrow::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object) return;
  auto* other = collision.object->getComponent<Balance>();
  if (!other || glm::length(collision.relativeVelocity) < kKnockSpeed) return;
  other->knockOver(kKnockSeconds);
  // Only something the finger has thrown pushes: a prop nobody touched has no press to measure
  // the finger from, and lying about it would shove every ragdoll that brushes against it.
  if (!everGrabbed()) return;
  measureSwipe();
  float side = object().position().x > collision.object->position().x ? -1.0f : 1.0f;
  RigidBody2D* body = collision.rigidbody ? collision.rigidbody : collision.object->getComponent<RigidBody2D>();
  if (body) body->addForce(Vec2(mouseSpeed.x, mouseSpeed.y) * (side * Force), RigidBody2D::ForceMode::Force);
}

// A part switched off (its item deleted, say) lets go: nothing holds it when it comes back.
void DragThrow::onDisable() { letGo(); }

void DragThrow::hold(bool held) {
  RigidBody2D* body = rigidbody2.get();
  // Moving a parent carries every part with it; only a part dragged on its own needs carrying.
  if (!body || TransformObject.get() != &object() || held == carried_) return;
  if (held && body->bodyType() != RigidBody2D::BodyType::Dynamic) return;
  carried_ = held;
  // A body something else has set to another type meanwhile keeps that type.
  if (!held && body->bodyType() != RigidBody2D::BodyType::Kinematic) return;
  body->setBodyType(held ? RigidBody2D::BodyType::Kinematic : RigidBody2D::BodyType::Dynamic);
}

}  // namespace rd
