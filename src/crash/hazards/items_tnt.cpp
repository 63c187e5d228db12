/*
 * Knocks and fire only set knocked_, and update turns that flag or the button into Boom, outside
 * the physics callbacks. Boom hides the crate, plays its effects and passes each body in reach to
 * blastReach, which pushes it and may call Boom on another crate directly, so a chain runs within
 * one update. _on makes the blast happen once per crate.
 */
#include "crash/hazards/items_tnt.h"

#include <algorithm>

#include "crash/run/effect_manager.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/sound_manager.h"
#include "crash/stickman/body.h"
#include "crash/stickman/enemy.h"
#include "crash/vehicles/car_controller.h"
#include "crash/vehicles/drive_input.h"
#include "platform/audio/sound_source.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/sprite_renderer.h"

namespace rd::crash {

void ItemsTnt::describe(TypeBuilder<ItemsTnt>& t) {
  t.field("maxForce", &ItemsTnt::maxForce)
      .field("_explosion", &ItemsTnt::_explosion)
      .field("pickup", &ItemsTnt::pickup)
      .field("_on", &ItemsTnt::_on)
      .field("timer", &ItemsTnt::timer)
      .method("Boom", &ItemsTnt::Boom);
}

Vec2 ItemsTnt::blastForce(Vec2 offset, float mass) {
  float length = glm::length(offset);
  // Offset (3, 4) has length 5 and becomes (0.6, 0.8), so a mass of 50 gets a push of (90, 120).
  // Offsets of length 1 or less are not stretched, which also avoids dividing by zero when both
  // positions are equal.
  if (length > 1) offset /= length;
  return offset * (mass + kMassBonus);
}

void ItemsTnt::start() {
  _body = object().getComponent<RigidBody2D>();
  _sprite = object().getComponent<SpriteRenderer>();
  hide(_explosion);
  SoundSource* audio = object().addComponent<SoundSource>();
  audio->playOnAwake = false;
  audio->setPriority(kSoundPriority);
  if (SoundManager* sounds = scene().findObjectOfType<SoundManager>()) audio->setClip(sounds->_boom);
  _audio = audio;
}

void ItemsTnt::update() {
  const auto& time = engine().time();
  if (onTimer) timer += time.deltaTime;
  // The pitch follows the time scale, so the blast sounds lower in slow motion.
  if (SoundSource* audio = _audio.get()) audio->setPitch(std::clamp(time.timeScale, 0.0f, 3.0f));
  if (driveInput().boomPressed() || knocked_) Boom();
}

void ItemsTnt::onCollisionEnter(const Collision2D& collision) {
  if (_on) return;
  RigidBody2D* body = _body.get();
  Vec2 own = body ? body->velocity() : Vec2(0);
  Vec2 rel = collision.relativeVelocity;
  // Either the crate's own speed or the impact speed is enough. Both are compared squared: at the
  // default of 40 the limit is about 6.3 units per second.
  if (glm::dot(own, own) > maxForce || glm::dot(rel, rel) > maxForce) knocked_ = true;
}

void ItemsTnt::onTriggerEnter(Collider2D& other) {
  if (!_on && other.object().compareTag("Fire")) knocked_ = true;
}

void ItemsTnt::Boom() {
  if (_on) return;
  // Marked before the neighbours are looked at: a crate in the chain that reaches back to this
  // one finds it gone off, so a chain always ends.
  _on = true;
  knocked_ = false;
  if (auto* box = object().getComponent<BoxCollider2D>()) box->setEnabled(false);
  if (SpriteRenderer* sprite = _sprite.get()) sprite->setEnabled(false);
  show(_explosion);
  // The crate outlives its blast because its sound still plays and finishRun, started on it, waits
  // 1.5 s. Keep this delay longer than that wait.
  scene().destroy(&object(), kRemoveAfter);
  // A kinematic body ignores forces, so later blasts nearby do not push the hidden crate around.
  if (RigidBody2D* body = _body.get()) body->setBodyType(RigidBody2D::BodyType::Kinematic);
  if (SoundSource* audio = _audio.get()) audio->play();
  onTimer = true;
  Vec3 at = object().position();
  if (EffectManager* fx = scene().findObjectOfType<EffectManager>()) fx->spawnFor(fx->_smoke, at, kSmokeLifetime);

  for (Collider2D* c : Physics2D::of(engine()).overlapCircleAll(Vec2(at), kRadius)) {
    Object& o = c->object();
    // The crate's own colliders can turn up in the overlap, and it must not push itself.
    if (&o == &object()) continue;
    if (RigidBody2D* body = o.getComponent<RigidBody2D>()) blastReach(o, *body);
  }
}

void ItemsTnt::blastReach(Object& o, RigidBody2D& body) {
  body.addForce(blastForce(o.position2D() - object().position2D(), body.mass()));
  // This call goes through the other crate's whole blast before the rest of this one continues.
  if (ItemsTnt* crate = o.getComponent<ItemsTnt>()) crate->Boom();
  if (Body* limb = o.getComponent<Body>()) {
    if (Enemy* e = limb->_enemy.get()) {
      e->sleep = true;
      e->WakeUpEnemy(false);
    }
  }
  // Only the joints are spared here: the player's parts have already had the push and the chain
  // reaction.
  if (!pickup && o.layer() == kPlayerLayer) return;
  // Joints go through the scene's deferred destroy: nothing leaves the world while the blast walks it.
  if (auto* pin = o.getComponent<FixedJoint2D>()) scene().destroy(pin);
  if (auto* wheel = o.getComponent<WheelJoint2D>()) scene().destroy(wheel);
  // Only the part with the car controller goes on to end the run; wheels and other parts stop at
  // losing their joints.
  if (!pickup || !o.getComponent<carController>()) return;
  if (IGameManager* m = scene().findObjectOfType<IGameManager>()) hide(m->_btnTurn);
  startRoutine(finishRun());
}

Routine ItemsTnt::finishRun() {
  co_await seconds(kFinishDelay);
  // The car is looked up after the wait, as it may have gone in the meantime.
  if (carController* car = scene().findObjectOfType<carController>()) car->Finish();
}

}  // namespace rd::crash
