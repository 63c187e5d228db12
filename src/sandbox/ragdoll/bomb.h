#pragma once
// A bomb's blast: the bomb's animation calls BlastFX when it goes off, which puts the blast effect
// (whose collider knocks ragdolls over, see ExplosionImpect) where the bomb is.
#include "platform/core/registry.h"

namespace rd {

class Bomb : public Behaviour {
public:
  static void describe(TypeBuilder<Bomb>& t);

  TemplateRef FX;  // the blast effect

  void BlastFX();
};

}  // namespace rd
