#pragma once
// The push of an explosion, on the blast's collider: every balancing limb it touches loses its
// balance for 3 seconds (the limb gets up on its own, however soon the blast is gone) and is flung
// away from the blast. A limb only inside the blast's wider shove (a trigger on the same body) is
// knocked over too, so the shove tumbles the ragdoll instead of sliding it along upright.
//
// The push: `Force` is set on every contact to the unit direction from the blast to the limb as
// seen from the blast's right-hand side (x never negative), and the limb gets side × speed × Force
// with side = -1 when the blast is right of the limb, else +1. Together that is `speed` along the
// line from the blast to the limb, away from the blast on either side, straight up when they meet.
#include "platform/core/registry.h"

namespace rd {

class Collider2D;
struct Collision2D;

class ExplosionImpect : public Behaviour {
public:
  static void describe(TypeBuilder<ExplosionImpect>& t);

  Vec2 Force{0.0f};  // the last push direction (see above), rewritten on every contact
  float speed = 0;   // newtons of the push, acting for one physics step

  // The push a limb at `limb` gets from a blast at `blast` (world positions).
  Vec2 pushFor(Vec2 blast, Vec2 limb);

  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd
