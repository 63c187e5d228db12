/*
 * Pulls a rigid body towards the pointer that holds it, and turns it on request. Pointer events
 * record the holding finger and its latest position; while enablemove is on, update() brakes the
 * body, applies the pull and reads the A and D keys. Two optional UI buttons, subscribed in
 * start(), turn it through the same turn() and also only during a hold.
 */
#include "pointer_tools/mouse_interaction_script.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace rd::pointer_tools {

void mouseInteractionScript::describe(TypeBuilder<mouseInteractionScript>& t) {
  t.field("rg", &mouseInteractionScript::rg);
  t.field("decelerationRate", &mouseInteractionScript::decelerationRate);
  t.field("rotationSpeed", &mouseInteractionScript::rotationSpeed);
  t.field("enablemove", &mouseInteractionScript::enablemove);
  t.field("turn1", &mouseInteractionScript::turn1);
  t.field("turn2", &mouseInteractionScript::turn2);
  t.field("force", &mouseInteractionScript::force);
  t.field("layerMask", &mouseInteractionScript::layerMask);
  t.method("TONEBTN", &mouseInteractionScript::TONEBTN);
  t.method("TTWOBTN", &mouseInteractionScript::TTWOBTN);
}

Vec2 mouseInteractionScript::pullForce(Vec2 screen, float depth, Vec2 body, Vec2 pointer, Vec2 target) {
  // The depth term keeps the pull from vanishing when the pointer sits right over the body.
  const float d = glm::length(Vec3(pointer.x - screen.x, pointer.y - screen.y, -depth));
  // A pointer offset of (3, 4) pixels at depth 12 gives d = 13, so a target 2 units to the right
  // pulls with a force of (26, 0).
  return d * (target - body);
}

void mouseInteractionScript::start() {
  if (Button* b = turn1.get()) onTurn1_ = Subscription(b->onClick, *b, [this] { TONEBTN(); });
  if (Button* b = turn2.get()) onTurn2_ = Subscription(b->onClick, *b, [this] { TTWOBTN(); });
}

void mouseInteractionScript::onPointerDown(const PointerEvent& e) {
  // The first finger keeps the hold; others are ignored until it lifts and finger_ is negative
  // again.
  if (finger_ >= 0 && finger_ != e.finger) return;
  finger_ = e.finger;
  enablemove = true;
  pointerPixel_ = e.pixel;
  pointerWorld_ = e.world;
}

void mouseInteractionScript::onPointerDrag(const PointerEvent& e) {
  if (e.finger != finger_) return;
  pointerPixel_ = e.pixel;
  pointerWorld_ = e.world;
}

void mouseInteractionScript::onPointerUp(const PointerEvent& e) {
  if (e.finger != finger_) return;
  finger_ = -1;
  enablemove = false;
}

void mouseInteractionScript::update() {
  if (!enablemove) return;
  RigidBody2D* body = rg.get();
  Camera* camera = Camera::main();
  if (body && camera) {
    // The brake applies once per update: a rate of 0.1 leaves 90% of the velocity after one and,
    // pull aside, 81% after two. It comes before the new pull is added.
    body->setVelocity(body->velocity() * (1 - decelerationRate));
    const Vec3 at = object().position();
    const float depth = at.z - camera->object().position().z;
    body->addForce(pullForce(camera->worldToScreen(at), depth, body->position(), pointerPixel_, pointerWorld_));
  }
  const Input& in = input();
  // A wins when both keys are held.
  if (in.keyHeld("A")) turn(rotationSpeed);
  else if (in.keyHeld("D")) turn(-rotationSpeed);
}

void mouseInteractionScript::TONEBTN() {
  if (enablemove) turn(rotationSpeed);
}

void mouseInteractionScript::TTWOBTN() {
  if (enablemove) turn(-rotationSpeed);
}

void mouseInteractionScript::turn(float degreesPerSecond) {
  if (RigidBody2D* body = rg.get()) {
    // Stops the body's motion and spin before the angle is set directly. At 90 degrees per second,
    // a frame of 0.02 seconds adds 1.8 degrees; a button call adds one such step.
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  object().setLocalRotationZ(object().localRotationZ() + degreesPerSecond * engine().time().deltaTime);
}

}  // namespace rd::pointer_tools
