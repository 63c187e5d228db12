/*
 * Counts a star once when an object tagged Enemy enters its trigger, adding to the total that
 * GameControllerSanta records at the finish. The star then triggers its vanishing animation and is
 * destroyed after a delay.
 */
#include "kids/star_disappear_when_collider.h"

#include "kids/game_controller_santa.h"
#include "kids/kids_play.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"

namespace rd::kids {

void StarDisappearWhenCollider::describe(TypeBuilder<StarDisappearWhenCollider>& t) {
  t.field("isCounted", &StarDisappearWhenCollider::isCounted);
}

void StarDisappearWhenCollider::start() {
  isCounted = false;
  animator = object().getComponentInChildren<Animator>();
  if (!animator) warn(*this, "Didn't find animator");
}

void StarDisappearWhenCollider::onTriggerEnter(Collider2D& other) {
  // The star lives on for kVanishSeconds, so isCounted keeps a second contact from counting again;
  // while isFinish is up, stars do not count.
  if (!other.object().compareTag("Enemy") || GameControllerSanta::isFinish || isCounted) return;
  isCounted = true;
  playSound(kStarSound);
  ++GameControllerSanta::star;
  if (Animator* a = animator.get()) a->setTrigger("StarDisappear");
  scene().destroy(&object(), kVanishSeconds);
}

}  // namespace rd::kids
