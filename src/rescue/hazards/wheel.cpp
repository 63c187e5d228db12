/*
 * Reacts to solid contact, checks that the part's enemy is alive, then detaches the part and marks
 * each EnemyScript on that enemy dead.
 */
#include "rescue/hazards/wheel.h"

#include "platform/physics/collision.h"
#include "rescue/enemy_script.h"
#include "rescue/hits.h"

namespace rd::rescue {

void Wheel::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (!nameHas(other, "Char")) return;
  EnemyScript* enemy = enemyTwoUp(*other);
  if (!enemy || enemy->IsDead) return;
  detachPart(*other);
  for (EnemyScript* e : enemy->object().getComponents<EnemyScript>()) e->markDead();
}

}  // namespace rd::rescue
