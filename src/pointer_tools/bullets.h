#pragma once
// A bullet that takes out what it strikes: a prop or a ragdoll part it hits leaves the scene with
// it; anything else (the floor, the walls, a gun) only stops it. Unspent, it goes after `life`.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class Bullets : public Behaviour {
public:
  static void describe(TypeBuilder<Bullets>& t);

  float life = 3;        // seconds
  TemplateRef hitEffect;  // copied to the point of impact (a puff and its sound); none: nothing

  // Props ("Prop") and ragdoll parts ("Player") go; the scene's fixed parts, guns and bullets stay.
  static bool removable(const Object& hit);

  void awake() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
