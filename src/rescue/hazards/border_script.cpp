/*
 * Turns a body part's entry into the trigger into an enemy's death or an innocent hit, using the
 * GameManager looked up once on enabling.
 */
#include "rescue/hazards/border_script.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hits.h"

namespace rd::rescue {

void BorderScript::onEnable() { gameManager = scene().findObjectOfType<GameManager>(); }

void BorderScript::onTriggerEnter(Collider2D& other) {
  Object& o = other.object();
  // Later parts of an enemy already dead change nothing.
  if (nameHas(&o, "Char"))
    if (EnemyScript* enemy = enemyAbove(o); enemy && !enemy->IsDead) enemy->markDead();
  if (nameHas(&o, "Allie"))
    if (GameManager* gm = gameManager.get()) gm->InnocentHit();
}

}  // namespace rd::rescue
