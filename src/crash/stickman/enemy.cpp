/*
 * Takes a stickman from its first state, frozen or limp, to limp for good, and counts its kill
 * once. awake collects the parts, links every limb back to this object and chooses the state; limb
 * contacts and the trigger handler later end it through OffRun. `sleep` marks a limp stickman,
 * `offRun` that the walking parts are gone, and `live` that the kill is still to come. Body reads
 * and changes these flags too.
 */
#include "crash/stickman/enemy.h"

#include <algorithm>

#include "crash/run/effect_manager.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/score_popups.h"
#include "crash/run/sound_manager.h"
#include "crash/stickman/body.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"

namespace rd::crash {

namespace {
constexpr int kSoundPriority = 200;
constexpr float kLowestPitch = 0.4f, kHighestPitch = 1.0f;
}  // namespace

void Enemy::describe(TypeBuilder<Enemy>& t) {
  describeParts(t);
  t.field("sleep", &Enemy::sleep)
      .field("live", &Enemy::live)
      .field("sedan", &Enemy::sedan)
      .field("anim", &Enemy::anim)
      .field("hang", &Enemy::hang)
      .field("noStatic", &Enemy::noStatic)
      .field("offRun", &Enemy::offRun)
      .method("OffHang", &Enemy::OffHang)
      .method("OffRun", &Enemy::OffRun)
      .method("OnAwake", &Enemy::OnAwake)
      .method("GetBodyObjects", &Enemy::GetBodyObjects);
}

void Enemy::awake() {
  // Comes first, because the whitening and the skin work on the parts it files.
  GetBodyObjects();
  whiten(true);
  applyRandomSkin();
  _eManager = scene().findObjectOfType<EffectManager>();
  _iManager = scene().findObjectOfType<IGameManager>();
  ignoreOwnCollisions();
  SoundSource* audio = object().getComponent<SoundSource>();
  // A sound source already on the object keeps its own settings.
  if (!audio) {
    audio = object().addComponent<SoundSource>();
    audio->playOnAwake = false;
    audio->setPriority(kSoundPriority);
  }
  _audio = audio;
  if (IGameManager* m = _iManager.get(); m && m->isMainMenu) audio->setMute(true);
  live = true;
  // Includes inactive limbs. The managers are found above because Body::start copies them through
  // this link.
  for (Body* limb : object().getComponentsInChildren<Body>(true)) limb->_enemy = this;
  // The later choice wins: the freeze is undone for a seated or hanging stickman. Only `sedan`
  // also sets `sleep`, so a hanging one still goes through OffRun at its first contact.
  if (!noStatic) WakeUpEnemy(true);
  if (sedan) {
    WakeUpEnemy(false);
    sleep = true;
  }
  if (hang) WakeUpEnemy(false);
  // Last, because the freeze above may have made the root kinematic; its gravity scale is left as
  // it is.
  if (auto* root = object().getComponent<RigidBody2D>()) root->setBodyType(RigidBody2D::BodyType::Dynamic);
}

void Enemy::update() {
  // Sounds slow down with the game, within bounds: time scale 0.7 gives pitch 0.7, but 0.2 gives
  // 0.4.
  _pitch = std::clamp(engine().time().timeScale, kLowestPitch, kHighestPitch);
  if (SoundSource* a = _audio.get()) a->setPitch(_pitch);
}

void Enemy::WakeUpEnemy(bool frozen) {
  for (RigidBody2D* body : object().getComponentsInChildren<RigidBody2D>(true)) {
    if (body->object().layer() == kUnmovedLayer) continue;
    body->setBodyType(frozen ? RigidBody2D::BodyType::Kinematic : RigidBody2D::BodyType::Dynamic);
    body->setGravityScale(frozen ? 0.0f : 1.0f);
  }
}

// Removes distance and fixed joints only, so limbs joined by hinges stay together. Clearing `hang`
// stops Body from calling this again.
void Enemy::OffHang() {
  for (DistanceJoint2D* j : object().getComponentsInChildren<DistanceJoint2D>(true)) scene().destroy(j);
  for (FixedJoint2D* j : object().getComponentsInChildren<FixedJoint2D>(true)) scene().destroy(j);
  hang = false;
}

// Ends walking once: the animator stops, the limbs turn dynamic, and the root's capsule and body
// go, leaving the limbs' own bodies to carry the figure. Clearing `anim` also stops Enemy_run's
// walk.
void Enemy::OffRun() {
  if (offRun) return;
  if (auto* animator = object().getComponent<Animator>()) animator->setEnabled(false);
  anim = false;
  WakeUpEnemy(false);
  sleep = true;
  if (auto* capsule = object().getComponent<CapsuleCollider2D>()) capsule->setEnabled(false);
  if (auto* body = object().getComponent<RigidBody2D>()) scene().destroy(body);
  offRun = true;
}

// Does nothing to a limp stickman. The animator and limb steps are repeated here because OffRun
// skips them if it has already run.
void Enemy::OnAwake() {
  if (sleep) return;
  if (auto* animator = object().getComponent<Animator>()) animator->setEnabled(false);
  anim = false;
  WakeUpEnemy(false);
  OffRun();
  sleep = true;
}

void Enemy::onTriggerEnter(Collider2D& other) {
  const Object& o = other.object();
  if (o.layer() == kIgnoredLayer || o.compareTag("Concrete") || o.compareTag("Enemy")) return;
  IGameManager* m = _iManager.get();
  // Shares `live` with Body::RedAlert, so a stickman killed by a fracture gives no second cry,
  // point or slow motion here. Without a game manager it still dies, unscored.
  if (live) {
    if (m) {
      m->scoreUdary += 1;
      m->PlaySlowMo();
      m->popup("+1", object().position2D() + Vec2(0, 2), ScorePopups::kHit);
    }
    if (auto* sounds = scene().findObjectOfType<SoundManager>(); sounds && _audio.get()) sounds->PlayCry(*_audio.get());
    _newHinge = true;
    live = false;
  }
  // Tested apart from `live`, since a seated stickman is limp from the start yet can still be
  // killed.
  if (!sleep) {
    if (auto* animator = object().getComponent<Animator>()) animator->setEnabled(false);
    anim = false;
    _newHinge = true;
    WakeUpEnemy(false);
    OffRun();
    sleep = true;
  }
}

}  // namespace rd::crash
