/*
 * Lowers a building's Health by the DamgeValue of whatever hit it last, and fractures it once that
 * runs out. GetDamge takes no argument: the hitter comes from the ImpactReporter2D on the same
 * object.
 */
#include "sandbox/ragdoll/bulding_damage.h"

#include "game/damage.h"
#include "platform/core/object.h"
#include "platform/physics/fracture.h"

namespace rd {

void BuldingDamage::describe(TypeBuilder<BuldingDamage>& t) {
  t.field("Health", &BuldingDamage::Health).method("GetDamge", &BuldingDamage::GetDamge);
}

void BuldingDamage::GetDamge() {
  auto* impact = object().getComponent<ImpactReporter2D>();
  Object* hitter = impact ? impact->lastHitBy() : nullptr;
  auto* marker = hitter ? hitter->getComponent<Damage>() : nullptr;
  if (!marker) return;  // only things that hurt wear a building down
  Health -= static_cast<float>(marker->DamgeValue);
  // Zero still stands: Health 10 survives a hit of 10 and breaks on the next positive one.
  if (Health >= 0) return;
  if (auto* fracturer = object().getComponent<Fracturer2D>()) fracturer->fracture();
}

}  // namespace rd
