/*
 * Turns the object each frame at _speed, which a walking pedal recomputes from its body and a demo
 * pedal leaves as set.
 */
#include "crash/hazards/pedal.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void Pedal::describe(TypeBuilder<Pedal>& t) {
  t.field("_speed", &Pedal::_speed).field("_walk", &Pedal::_walk).field("demo", &Pedal::demo);
}

// A squared speed of 4 gives -4 a step, or -240 degrees per second; 9 is held at -6, or -360.
float Pedal::walkSpeed(float v2) { return std::clamp(-v2, -kMaxWalkStep, 0.0f) * kFramesPerSecond; }

void Pedal::start() {
  if (!_body.get()) _body = object().getComponent<RigidBody2D>();
}

void Pedal::update() {
  float dt = engine().time().deltaTime;
  if (_walk && !demo) {
    RigidBody2D* body = _body.get();
    // Without a body the speed counts as zero, so a walking pedal stands still.
    Vec2 v = body ? body->velocity() : Vec2(0);
    _speed = walkSpeed(glm::dot(v, v));
  }
  object().setLocalRotationZ(object().localRotationZ() + _speed * dt);
}

}  // namespace rd::crash
