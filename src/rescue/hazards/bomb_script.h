#pragma once
// A thrown grenade: its label counts the seconds down (rounded to the nearest whole second, an
// exact half to the even neighbour) and it blows up once less than a second is left. It sticks to
// the body part it hits and keeps ticking; its blast sets TNT off and kills the enemies it reaches;
// one that strikes an innocent loses the level.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class RadialForceArea2D;
class RigidBody2D;
class TextMesh;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class BombScript : public Behaviour {
public:
  static void describe(TypeBuilder<BombScript>& t);

  float DelayTime = 4;  // seconds left
  Ref<TextMesh> TimeText;
  Ref<RadialForceArea2D> thisPointEffecter;
  Ref<Collider2D> tntCollider;  // the grenade's body
  Ref<Collider2D> explosionRadiusCollider, detectother;  // the blast's triggers
  TemplateRef ExplosionEffect;
  Ref<RigidBody2D> thisRigidBody;
  bool Explode = true;  // still to blow up
  bool isCollided = false;

  static constexpr float kBlastSeconds = 0.05f;
  // The whole seconds a label shows for `seconds` left.
  static int shownSeconds(float seconds);

  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void blowUp();
};

}  // namespace rd::rescue
