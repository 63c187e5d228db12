/*
 * Sends solid contacts and trigger entries alike into one routine, which picks the effect by the
 * other object's name.
 */
#include "rescue/hazards/spike_ball.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hazards/tnt_script.h"
#include "rescue/hits.h"

namespace rd::rescue {

void SpikeBall::onCollisionEnter(const Collision2D& collision) {
  if (collision.object) touch(*collision.object);
}

void SpikeBall::onTriggerEnter(Collider2D& other) { touch(other.object()); }

void SpikeBall::touch(Object& other) {
  if (nameHas(&other, "Char")) {
    // Detaching comes before the death check, so parts of a dead enemy still come off.
    detachPart(other);
    EnemyScript* enemy = enemyTwoUp(other);
    // Each EnemyScript on the enemy's object is marked, not just the one that was found.
    if (enemy && !enemy->IsDead)
      for (EnemyScript* e : enemy->object().getComponents<EnemyScript>()) e->markDead();
  }
  if (nameHas(&other, "TNT"))
    if (auto* crate = other.getComponent<TNTScript>()) crate->Explode = true;
  if (nameHas(&other, "Allie")) {
    detachPart(other);
    if (GameManager* gm = scene().findObjectOfType<GameManager>()) gm->InnocentHit();
  }
}

}  // namespace rd::rescue
