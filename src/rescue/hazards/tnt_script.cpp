/*
 * Waits for the Explode flag, then turns the crate into a short blast whose trigger entries spread
 * the damage. Collisions and other scripts only set the flag; the explosion itself happens in
 * update. A crate caught in the blast is flagged the same way, so a chain advances through each
 * crate's own update.
 */
#include "rescue/hazards/tnt_script.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/radial_force_area.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/enemy_script.h"
#include "rescue/hazards/bomb_script.h"
#include "rescue/game_manager.h"
#include "rescue/hits.h"
#include "rescue/sound_control.h"

namespace rd::rescue {
namespace {
void setOn(Component* c, bool on) {
  if (c) c->setEnabled(on);
}
}  // namespace

void TNTScript::describe(TypeBuilder<TNTScript>& t) {
  t.field("Explode", &TNTScript::Explode)
      .field("thisPointEffecter", &TNTScript::thisPointEffecter)
      .field("tntCollider", &TNTScript::tntCollider)
      .field("explosionRadiusCollider", &TNTScript::explosionRadiusCollider)
      .field("detectother", &TNTScript::detectother)
      .field("ExplosionEffect", &TNTScript::ExplosionEffect);
}

void TNTScript::update() {
  // Explode stays true after the blast, so blown_ is needed to keep it from repeating.
  if (Explode && !blown_) blowUp();
}

void TNTScript::blowUp() {
  blown_ = true;
  setOn(tntCollider.get(), false);
  setOn(explosionRadiusCollider.get(), true);
  setOn(thisPointEffecter.get(), true);
  setOn(detectother.get(), true);
  spawnEffect(*this, ExplosionEffect, object().position2D());
  if (auto* sprite = object().getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  // The delay gives the triggers and the push time to act before the crate is gone.
  scene().destroy(&object(), kBlastSeconds);
  SoundControl::play(scene(), &SoundControl::ExplosionSound);
}

void TNTScript::onCollisionEnter(const Collision2D& collision) {
  if (nameHas(collision.object, "Spike")) Explode = true;
}

void TNTScript::onTriggerEnter(Collider2D& other) {
  Object& o = other.object();
  if (nameHas(&o, "TNT"))
    for (TNTScript* crate : o.getComponents<TNTScript>()) crate->Explode = true;
  // Zero is below the grenade's threshold of 1, so it blows up on its next update unless it
  // already has.
  if (nameHas(&o, "Bomb"))
    for (BombScript* grenade : o.getComponents<BombScript>()) grenade->DelayTime = 0;
  if (nameHas(&o, "Char")) {
    EnemyScript* enemy = enemyTwoUp(o);
    if (enemy && !enemy->IsDead) {
      detachPart(o);
      for (EnemyScript* e : enemy->object().getComponents<EnemyScript>()) e->markDead();
    }
  }
  // With all three counts at zero, InGameUI schedules Gameover once bombsLive is false.
  if (nameHas(&o, "Allie")) {
    detachPart(o);
    if (GameManager* gm = scene().findObjectOfType<GameManager>())
      gm->KnifeOfLevel = gm->BombOfLevel = gm->BaloonOfLevel = 0;
  }
}

}  // namespace rd::rescue
