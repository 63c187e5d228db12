#pragma once
// The damage marker: anything that hurts carries one (a saw blade deals its
// `DamgeValue` on every contact), and a ragdoll root may carry one to give its parts extra health.
#include "platform/core/registry.h"

namespace rd {

class Damage : public Behaviour {
public:
  static void describe(TypeBuilder<Damage>& t);

  int DamgeValue = 0;   // health points taken per contact; limbs lose one extra layer step per 100
  int HealthValue = 0;  // on a ragdoll root: layer strength of its parts, in hundreds
};

}  // namespace rd
