#pragma once
// A TNT crate: set off by an arrow, a spike, a grenade or another crate's blast, it blows up once:
// its body gives way to the blast triggers and the push, the explosion plays, and the crate goes a
// moment later. What the blast reaches: other TNT goes off too (chains), enemies' parts come off and
// the enemies die, an innocent's part comes off and the level has nothing more to throw.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class RadialForceArea2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class TNTScript : public Behaviour {
public:
  static void describe(TypeBuilder<TNTScript>& t);

  bool Explode = false;  // set from outside: the crate blows up on its next frame
  Ref<RadialForceArea2D> thisPointEffecter;  // the blast's push
  Ref<Collider2D> tntCollider;               // the crate's body
  Ref<Collider2D> explosionRadiusCollider, detectother;  // the blast's triggers
  TemplateRef ExplosionEffect;

  static constexpr float kBlastSeconds = 0.05f;  // the crate goes this long after it blew up

  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;

private:
  void blowUp();
  bool blown_ = false;  // the blast plays once, however long the crate lingers
};

}  // namespace rd::rescue
