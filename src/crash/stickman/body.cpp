/*
 * Turns each contact of a limb into an impact force and compares it with rising thresholds for
 * dust, blood and tearing off. The contact handler does the immediate part, then starts RedAlert,
 * which counts the points and runs the flash. While a flash runs, `attack` keeps further contacts
 * from adding hit points, dust or hard-hit blood; saw blood and tearing still happen. Burning in
 * oil is separate and needs only the effect manager.
 */
#include "crash/stickman/body.h"

#include <cmath>

#include "crash/run/effect_manager.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/score_popups.h"
#include "crash/stickman/enemy.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace rd::crash {

void Body::describe(TypeBuilder<Body>& t) {
  t.field("_bone", &Body::_bone)
      .field("attack", &Body::attack)
      .field("silaUdara", &Body::silaUdara)
      .field("_forceBounce", &Body::_forceBounce)
      .field("curLevel", &Body::curLevel)
      .field("curTransport", &Body::curTransport)
      .method("UpdateJoint", &Body::UpdateJoint);
}

int Body::hitScore(float v, int level, int transport) {
  float weight = static_cast<float>(level * level + transport * transport) + 1.0f;
  // The cast drops the fraction: v = 10000 at level 2 and vehicle 1 has weight 6 and gives 12
  // points, while v = 1000 at weight 3 gives 0.
  return static_cast<int>(v / kScoreDivisor * weight);
}

void Body::start() {
  if (SpriteRenderer* bone = _bone.get() ? _bone->getComponent<SpriteRenderer>() : nullptr) bone->color.a = 0;
  if (Object* bone = _bone.get()) bone->setActive(false);
  _body = object().getComponent<RigidBody2D>();
  _sprite = object().getComponent<SpriteRenderer>();
  // Replaces whatever value was loaded, so the limits derived from it are 0.75 for any reaction,
  // 2.5 for dust and 5 for blood.
  _forceBounce = kPlayBounce;
  _joint = object().getComponent<HingeJoint2D>();
  if (HingeJoint2D* hinge = _joint.get()) {
    startRotZ = object().rotationZ();
    hingeRot = {hinge->limits().min, hinge->limits().max};
  }
  // Enemy::awake must have set `_enemy` and found its managers by now, because they are copied
  // only here.
  if (Enemy* e = _enemy.get()) {
    _eManager = e->_eManager;
    _iManager = e->_iManager;
  }
  if (IGameManager* m = _iManager.get()) {
    curLevel = m->curLevel;
    curTransport = m->curTransport;
  }
}

// Shifts the limits remembered at start by the present rotation. Working from the start values
// keeps repeated calls from adding up: limits -10 to 20 at 30 degrees become 20 to 50.
void Body::UpdateJoint() {
  HingeJoint2D* hinge = _joint.get();
  if (!hinge) return;
  curRotZ = object().rotationZ();
  hinge->setLimits({hingeRot.x + curRotZ, hingeRot.y + curRotZ});
}

void Body::bleed(Vec2 where) const {
  if (EffectManager* fx = _eManager.get(); fx && !fx->_blood.empty())
    fx->spawnFor(fx->_blood, Vec3(where, 0), kEffectLifetime);
}

void Body::onCollisionEnter(const Collision2D& collision) {
  RigidBody2D* body = _body.get();
  Vec2 normal = collision.contacts.empty() ? Vec2(0) : collision.contacts.front().normal;
  Vec2 point = collision.contacts.empty() ? object().position2D() : collision.contacts.front().point;
  Vec2 velocity = body ? body->velocity() : Vec2(0);
  // Only the speed along the contact normal counts: velocity (3, -4) on normal (0, 1) with mass 2
  // gives 8. Without contact points or a body the force is 0.
  float force = std::abs(glm::dot(normal, velocity)) * (body ? body->mass() : 0.0f);
  silaUdara = force;
  IGameManager* m = _iManager.get();
  Enemy* enemy = _enemy.get();
  const Object* other = collision.object;
  // Read again at each contact, unlike `curLevel`, which stays as start found it.
  if (m) curTransport = m->curTransport;
  if (other && other->compareTag("Saw")) bleed(point);
  // The first contact with anything but the ground makes a stickman limp. OffRun returns early if
  // it has run before, so `sleep` is set here too.
  if (enemy && other && !other->compareTag("Concrete") && !enemy->sleep) {
    enemy->WakeUpEnemy(false);
    enemy->OffRun();
    enemy->sleep = true;
  }
  // The hinge is switched off and its reference dropped at once, so a later contact cannot tear
  // and count the same limb twice.
  if (HingeJoint2D* hinge = _joint.get(); hinge && force > kTearForce) {
    hinge->setEnabled(false);
    bleed(object().position2D());
    if (m) {
      m->scoreBodyParts += 1;
      m->popup(ScorePopups::word("crash.limb_off", "LIMB OFF") + " +" + std::to_string(IGameManager::kPointsPerPart), object().position2D(), ScorePopups::kTorn);
    }
    scene().destroy(hinge);
    _joint.reset();
    scene().destroy(&object(), kTornLifetime);
  }
  if (enemy && force > kReleaseForce && enemy->hang) enemy->OffHang();
  if (force <= 0.15f * _forceBounce) return;
  if (force > _forceBounce && !attack) bleed(point);
  if (EffectManager* fx = _eManager.get(); fx && force > 0.5f * _forceBounce && !attack)
    fx->spawnFor(fx->_dust, Vec3(point, 0), kEffectLifetime);
  // Passes the squared speed, not the force, so mass and contact angle do not change the points.
  // This stays after the blood and dust checks, since RedAlert sets `attack`, which they test.
  startRoutine(RedAlert(glm::dot(velocity, velocity)));
}

void Body::onTriggerEnter(Collider2D& other) {
  if (burnt_ || !other.object().compareTag("Oil")) return;
  EffectManager* fx = _eManager.get();
  if (!fx) return;
  // Set only once an effect manager is found, so a limb without one is not marked as burnt.
  burnt_ = true;
  _fire = fx->spawnFor(fx->_stickFire, object().position(), kFireLifetime, &object());
  if (Object* fire = _fire.get()) fire->setLocalPosition(Vec3(0));
}

// Counts the points before its first wait, then flashes for two phases of about 0.7 s each. A call
// during a running flash ends at once.
Routine Body::RedAlert(float v) {
  if (attack) co_return;
  attack = true;
  IGameManager* m = _iManager.get();
  int points = hitScore(v, curLevel, curTransport);
  // With `_forceBounce` at 5 this needs v above 100, a speed above 10 units per second.
  bool fracture = v > 20 * _forceBounce;
  if (m) {
    m->scoreUdary += points;
    if (points > 0 && !fracture) m->popup("+" + std::to_string(points), object().position2D(), ScorePopups::kHit);
  }
  if (fracture) {
    if (m) {
      m->scorePerelomy += points;
      // A fracture worth nothing still shows once, as the stickman's kill.
      Enemy* e = _enemy.get();
      // The popup doubles the points because both scores received them: 12 points show as +24.
      // `live` is tested before the kill below clears it.
      if (points > 0 || (e && e->live))
        m->popup(ScorePopups::word("crash.fracture", "FRACTURE") + (points > 0 ? " +" + std::to_string(points * 2) : "!"),
                 object().position2D(),
                 ScorePopups::kFracture);
    }
    show(_bone);
    if (Enemy* e = _enemy.get(); e && e->live) {
      if (m) m->PlaySlowMo();
      e->live = false;
    }
  }
  SpriteRenderer* sprite = _sprite.get();
  // `attack` keeps two flashes from overlapping, so this is never the red of another flash.
  Color remembered = sprite ? sprite->color : Color{1, 1, 1, 1};
  bool showBone = v > 1.5f * _forceBounce;
  // The bone fades in during phase 0, from alpha 0 to about 1, and out again during phase 1.
  for (int phase = 0; phase < 2; ++phase) {
    for (float t = 0; t < kFlashTEnd; t += kFlashTStep) {
      bool blood = m && m->_blood == 1.0f;
      if (SpriteRenderer* s = _sprite.get(); s && blood) s->color = {1, 0, 0, 1};
      if (SpriteRenderer* bone = _bone.get() ? _bone->getComponent<SpriteRenderer>() : nullptr; bone && blood && showBone)
        bone->color = {1, 1, 1, phase == 0 ? 3 * t : 1 - 3 * t};
      co_await seconds(kFlashStep);
    }
  }
  // Frees a pinned limb after the flash; `silaUdara` may by now come from a later contact than the
  // one that started it.
  if (auto* pin = object().getComponent<FixedJoint2D>(); pin && silaUdara > 1) {
    pin->setEnabled(false);
    scene().destroy(pin);
  }
  if (SpriteRenderer* s = _sprite.get()) s->color = remembered;
  hide(_bone);
  attack = false;
}

}  // namespace rd::crash
