/*
 * Runs an enemy from placement to removal. start() swaps the authored bodies for a spawned ragdoll
 * picked by the side the player is on. markDead() only raises two flags; lateUpdate() acts on
 * them, lowering the GameManager's count, releasing the ragdoll and then fading it frame by frame
 * until the enemy is switched off.
 */
#include "rescue/enemy_script.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/game_manager.h"
#include "rescue/player_controller.h"
#include "rescue/ragdoll/ragdoll_body.h"
#include "shell/item_change.h"

namespace rd::rescue {

void EnemyScript::describe(TypeBuilder<EnemyScript>& t) {
  t.field("IsDead", &EnemyScript::IsDead)
      .field("forCount", &EnemyScript::forCount)
      .field("a", &EnemyScript::a)
      .field("connectedbaloons", &EnemyScript::connectedbaloons);
}

void EnemyScript::markDead() {
  IsDead = true;
  forCount = true;
}

// Enabling makes the figure opaque again, whatever opacity was loaded or left from an earlier
// fade.
void EnemyScript::onEnable() { a = 1; }

TemplateRef EnemyScript::pickTemplate() const {
  const PlayerController* player = scene().findObjectOfType<PlayerController>();
  // With no player found this is false, so the right-hand template is used.
  const bool playerOnRight = player && player->object().position().x > object().position().x;
  const ItemChange* carrier = ItemChange::Instance.get();
  TemplateRef chosen;
  if (carrier) chosen = playerOnRight ? carrier->PlayerLeft : carrier->PlayerRight;
  // The built-in name fills in both when there is no carrier and when the carrier's template is
  // empty.
  if (chosen.empty()) chosen.name = playerOnRight ? kDefaultLeft : kDefaultRight;
  return chosen;
}

void EnemyScript::start() {
  gameManager_ = scene().findObjectOfType<GameManager>();
  // The stand-in bodies authored for placing the enemy give way to the ragdoll.
  for (RigidBody2D* body : object().getComponentsInChildren<RigidBody2D>()) body->object().setActive(false);
  Object* figure = spawn(*this, pickTemplate(), Vec3(0));
  if (!figure) return;
  figure->setParent(&object(), false);
  figure->setLocalPosition(Vec3(0));
  ragdoll_ = figure->getComponent<RagdollBody>();
  if (!ragdoll_) warn(*this, "the ragdoll " + figure->name() + " has no RagdollBody to release");
}

void EnemyScript::lateUpdate() {
  if (forCount) {
    // Cleared first, so one report lowers the count by one although IsDead keeps this method
    // working every frame.
    forCount = false;
    if (GameManager* gm = gameManager_.get()) --gm->BadPeopleInScene;
  }
  if (!IsDead) return;
  RagdollBody* body = ragdoll_.get();
  if (!body) return;
  if (!body->released()) body->ActivateRigidbody();
  fade();
}

// Needs ragdoll_ to be present, which lateUpdate() has checked.
void EnemyScript::fade() {
  const float step = engine().time().deltaTime / kFadeSeconds;
  for (SpriteRenderer* r : ragdoll_->object().getComponentsInChildren<SpriteRenderer>()) {
    // The opacity drops once per renderer, not once per frame: with 10 renderers and 0.03 s
    // frames, step is 0.001 and `a` falls by 0.01 a frame, so the figure is gone after about 100
    // frames, or 3 s.
    a -= step;
    r->color = {1, 1, 1, a};
    if (r->color.a > 0) continue;
    object().setActive(false);
    for (const Ref<Object>& baloon : connectedbaloons) {
      if (!baloon) break;
      scene().destroy(baloon.get());
    }
    return;
  }
}

}  // namespace rd::rescue
