#pragma once
// One limb of a crash stickman: measures the force of each contact, bleeds on a saw and on hard
// hits, raises dust, tears off above the tearing force, burns once in oil, and flashes red with its
// bone showing during a hit, which is where the hit and fracture points are counted.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class FixedJoint2D;
class HingeJoint2D;
class RigidBody2D;
class SpriteRenderer;
}  // namespace rd

namespace rd::crash {

class EffectManager;
class Enemy;
class IGameManager;

class Body : public Behaviour {
public:
  static void describe(TypeBuilder<Body>& t);

  static constexpr float kTearForce = 15;          // impact above which a hinged limb comes off
  static constexpr float kReleaseForce = 2;        // impact above which a hanging stickman drops
  static constexpr float kPlayBounce = 5;          // `_forceBounce` in play
  static constexpr float kEffectLifetime = 1.5f;   // seconds
  static constexpr float kTornLifetime = 5;        // seconds a torn limb stays
  static constexpr float kFireLifetime = 5;        // seconds
  static constexpr float kScoreDivisor = 5000;     // squared speed per point at weight 1
  static constexpr float kFlashStep = 0.05f;       // seconds between flash steps
  static constexpr float kFlashTStep = 0.025f, kFlashTEnd = 0.35f;

  Ref<Object> _bone;
  Ref<RigidBody2D> _body;
  Ref<SpriteRenderer> _sprite;
  bool attack = false;
  Ref<Object> _fire;
  float silaUdara = 0;      // impact force of the last contact (kg x units per second)
  float _forceBounce = 1;   // impact threshold; 5 once the limb starts
  Ref<EffectManager> _eManager;
  Ref<Enemy> _enemy;
  Ref<IGameManager> _iManager;
  Ref<HingeJoint2D> _joint;
  float startRotZ = 0, curRotZ = 0;  // degrees
  Vec2 hingeRot{0};                  // degrees: the hinge's lower and upper limits at start
  int curLevel = 0, curTransport = 0;

  // Points of a hit of squared speed `v` at this level and vehicle.
  static int hitScore(float v, int level, int transport);

  void UpdateJoint();

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;

private:
  Routine RedAlert(float v);
  void bleed(Vec2 where) const;
  bool burnt_ = false;  // a limb burns once, even after its fire has gone
};

}  // namespace rd::crash
