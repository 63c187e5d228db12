#include "game/balance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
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

// Switched on (a get-up, say): a limb that fell asleep while it lay down wakes to stand.
void Balance::onEnable() {
  if (RigidBody2D* body = rb.get()) body->wakeUp();
}

void Balance::update() {
  RigidBody2D* body = rb.get();
  if (!body) return;
  // A sleeping limb stays where it settled: a spin written now would wake it and all it touches.
  if (body->isSleeping()) {
    slept_ = true;
    return;
  }
  if (resting_) {
    if (!slept_) return;
    tryAgain();
  }
  const float dt = engine().time().deltaTime;
  const float angle = body->rotation();
  const float turn = nextAngle(angle, targetRotation, force, dt) - angle;
  if (stuck(*body, std::fabs(nextAngle(angle, targetRotation, 1.0f, 1.0f) - angle), dt)) {
    // The whole ragdoll gives up with it: legs still trying under a limp torso only thrash.
    Object* ragdoll = object().root();
    for (Balance* limb : ragdoll->getComponentsInChildren<Balance>()) limb->rest();
    return;
  }
  // A sweep rather than a teleport: the next step turns the limb there, pushing what is in its way.
  // The spin is the limb's own, so what the joints and contacts do to it stays real; a loaned spin
  // handed back after the step would pile up their pushes and fling the limb when balance goes.
  body->setAngularVelocity(turn / engine().time().fixedDeltaTime);
}

bool Balance::stuck(const RigidBody2D& body, float error, float dt) {
  // A limb swinging through its target has not stood up; one flying through the air is not stuck.
  const bool standing = error < kNearDegrees && std::fabs(body.angularVelocity()) < kStandingSpin;
  const bool slow = glm::length(body.velocity()) < kStuckSpeed;
  stuckSeconds_ = standing || !slow ? 0.0f : stuckSeconds_ + dt;
  return stuckSeconds_ >= kGiveUpSeconds;
}

void Balance::rest() {
  resting_ = true;
  slept_ = false;
}

void Balance::tryAgain() {
  resting_ = false;
  stuckSeconds_ = 0;
}

void Balance::tryAgainAll(const Object& ragdoll) {
  for (Balance* limb : ragdoll.getComponentsInChildren<Balance>())
    if (limb->resting()) limb->tryAgain();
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
  tryAgain();
  setEnabled(true);
}

}  // namespace rd
