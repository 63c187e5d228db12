#pragma once
// A destructible building piece: every impact its impact reporter tells of costs the damage of
// the hitter's damage marker, and once its health is below zero the piece breaks into fragments.
// GetDamge is bound to the reporter's onImpact in the scene data.
#include "platform/core/registry.h"

namespace rd {

class BuldingDamage : public Behaviour {
public:
  static void describe(TypeBuilder<BuldingDamage>& t);

  float Health = 100;  // points; the piece breaks when they drop below zero

  void GetDamge();
};

}  // namespace rd
