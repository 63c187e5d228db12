/*
 * Counts a grenade down each frame and, at the threshold, swaps its solid collider for blast
 * triggers that last a twentieth of a second. In that window onTriggerEnter passes the blast on to
 * crates, enemies and innocents. Before it, a collision can fix the grenade to a body part; the
 * countdown goes on unchanged, since it depends on DelayTime alone. That field is shared: a
 * crate's blast sets it to 0 to bring the explosion forward.
 */
#include "rescue/hazards/bomb_script.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/radial_force_area.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hazards/tnt_script.h"
#include "rescue/hits.h"
#include "rescue/ragdoll/ragdoll_body.h"
#include "rescue/sound_control.h"

namespace rd::rescue {
namespace {
void setOn(Component* c, bool on) {
  if (c) c->setEnabled(on);
}
}  // namespace

void BombScript::describe(TypeBuilder<BombScript>& t) {
  t.field("DelayTime", &BombScript::DelayTime)
      .field("TimeText", &BombScript::TimeText)
      .field("thisPointEffecter", &BombScript::thisPointEffecter)
      .field("tntCollider", &BombScript::tntCollider)
      .field("explosionRadiusCollider", &BombScript::explosionRadiusCollider)
      .field("detectother", &BombScript::detectother)
      .field("ExplosionEffect", &BombScript::ExplosionEffect)
      .field("thisRigidBody", &BombScript::thisRigidBody)
      .field("Explode", &BombScript::Explode)
      .field("isCollided", &BombScript::isCollided);
}

// With the default rounding mode 2.5 shows as 2 and 3.5 as 4.
int BombScript::shownSeconds(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

void BombScript::onEnable() { thisRigidBody = object().getComponent<RigidBody2D>(); }

void BombScript::update() {
  DelayTime -= engine().time().deltaTime;
  if (TextMesh* label = TimeText.get()) label->text = std::to_string(shownSeconds(DelayTime));
  // DelayTime keeps falling below 1 after the blast, so Explode is what stops a second one. A
  // start value of 4 gives a blast just after three seconds.
  if (DelayTime < 1 && Explode) blowUp();
}

void BombScript::blowUp() {
  // Once: the blast, its sound and the removal do not repeat while the grenade lingers.
  Explode = false;
  setOn(tntCollider.get(), false);
  setOn(explosionRadiusCollider.get(), true);
  setOn(thisPointEffecter.get(), true);
  setOn(detectother.get(), true);
  spawnEffect(*this, ExplosionEffect, object().position2D());
  // The object is only hidden here, because its triggers and force area must stay alive for
  // kBlastSeconds to reach anything.
  for (SpriteRenderer* sprite : object().getComponentsInChildren<SpriteRenderer>()) sprite->setEnabled(false);
  if (TextMesh* label = TimeText.get()) label->setEnabled(false);
  SoundControl::play(scene(), &SoundControl::ExplosionSound);
  scene().destroy(&object(), kBlastSeconds);
}

void BombScript::onTriggerEnter(Collider2D& other) {
  Object& o = other.object();
  if (nameHas(&o, "TNT"))
    for (TNTScript* crate : o.getComponents<TNTScript>()) crate->Explode = true;
  if (nameHas(&o, "Char"))
    if (EnemyScript* enemy = enemyTwoUp(o); enemy && !enemy->IsDead) {
      enemy->markDead();
      detachPart(o);
    }
  if (nameHas(&o, "Allie")) {
    detachPart(o);
    if (GameManager* gm = scene().findObjectOfType<GameManager>()) gm->InnocentHit();
  }
}

void BombScript::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (!other) return;
  if (nameHas(other, "Allie")) {
    if (GameManager* gm = scene().findObjectOfType<GameManager>()) gm->InnocentHit();
    SoundControl::play(scene(), &SoundControl::RagdollHitSound);
  }
  if (!nameHas(other, "Char") || isCollided) return;
  EnemyScript* enemy = enemyTwoUp(*other);
  // A dead enemy's part leaves isCollided false, so the grenade can still stick to a living one
  // later.
  if (enemy && enemy->IsDead) return;
  isCollided = true;
  object().setParent(other);
  // Without its own rigid body the grenade follows the part it is now a child of.
  if (RigidBody2D* body = thisRigidBody.get()) scene().destroy(body);
  SoundControl::play(scene(), &SoundControl::RagdollHitSound);
  if (Object* ragdoll = other->parent())
    if (auto* frozen = ragdoll->getComponent<RagdollBody>()) frozen->ActivateRigidbody();
}

}  // namespace rd::rescue
