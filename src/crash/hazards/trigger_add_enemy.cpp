/*
 * Hides a target object in awake and shows it after a collider on the player's layer enters. The
 * trigger callback just raises a flag; the next update clears it and shows the target, so nothing
 * is shown from inside the physics callback.
 */
#include "crash/hazards/trigger_add_enemy.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void TriggerAddEnemy::describe(TypeBuilder<TriggerAddEnemy>& b) {
  b.field("_target", &TriggerAddEnemy::_target)
      .field("t", &TriggerAddEnemy::t)
      .method("OnChildren", &TriggerAddEnemy::OnChildren);
}

void TriggerAddEnemy::awake() { hide(_target); }

void TriggerAddEnemy::update() {
  if (!arrived_) return;
  arrived_ = false;
  show(_target);
}

void TriggerAddEnemy::onTriggerEnter(Collider2D& other) {
  if (other.object().layer() == kPlayerLayer) arrived_ = true;
}

void TriggerAddEnemy::OnChildren(bool simulated) {
  for (const auto& ref : t) {
    Object* o = ref.get();
    // The target is skipped even if listed, so its own body is left alone.
    if (!o || o == _target.get()) continue;
    if (auto* body = o->getComponent<RigidBody2D>()) body->setSimulated(simulated);
  }
}

}  // namespace rd::crash
