#include "game/balance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/physics/rigid_body.h"

namespace rd {

void Balance::describe(TypeBuilder<Balance>& t) {
  t.field("targetRotation", &Balance::targetRotation).field("force", &Balance::force).field("rb", &Balance::rb);
}

float Balance::nextAngle(float angle, float target, float force, float dt) {
  const float t = std::clamp(force * dt, 0.0f, 1.0f);
  float d = target - angle;
  d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return angle + d * t;
}

void Balance::start() {
  if (!rb) rb = object().getComponent<RigidBody2D>();
  if (!rb) logLine("Balance: " + object().path() + " has no RigidBody2D to keep upright");
}

void Balance::update() {
  RigidBody2D* body = rb.get();
  if (!body) return;
  const float angle = body->rotation();
  const float turn = nextAngle(angle, targetRotation, force, engine().time().deltaTime) - angle;
  // A sweep rather than a teleport: the next step turns the limb there, pushing what is in its way.
  // The spin is the limb's own, so what the joints and contacts do to it stays real; a loaned spin
  // handed back after the step would pile up their pushes and fling the limb when balance goes.
  body->setAngularVelocity(turn / engine().time().fixedDeltaTime);
}

void Balance::knockOver(float seconds) {
  if (lost_) return;
  setEnabled(false);
  knockedUntil_ = engine().time().time + seconds;
  if (standUp_ && engine().scheduler().running(standUp_)) return;
  standUp_ = startRoutine(standUpWhenDue());
}

void Balance::resumeGetUp() {
  if (lost_ || enabled()) return;
  if (standUp_ && engine().scheduler().running(standUp_)) return;
  standUp_ = startRoutine(standUpWhenDue());
}

void Balance::loseForGood() {
  lost_ = true;
  stopRoutine(standUp_);
  standUp_ = 0;
  setEnabled(false);
}

Routine Balance::standUpWhenDue() {
  for (double left = knockedUntil_ - engine().time().time; left > 0; left = knockedUntil_ - engine().time().time)
    co_await seconds(float(left));
  standUp_ = 0;
  setEnabled(true);
}

}  // namespace rd
