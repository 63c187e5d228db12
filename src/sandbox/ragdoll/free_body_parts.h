#pragma once
// One limb of a ragdoll, worn away by "Enemy" hits: first its own sprite fades (the skin), then
// the inner sprite on its first child; inside the sandbox the limb loses its balance when the
// inner layer is half gone, and it vanishes with everything attached to it once that is spent,
// leaving the manager's stump on the body it hung from.
// With h = 0: the skin goes on the 6th hit, the balance on the 9th, the limb on the 12th.
#include "platform/core/registry.h"
#include "sandbox/ragdoll/worn_part.h"

namespace rd {

class FreeBodyParts : public WornPart {
public:
  static void describe(TypeBuilder<FreeBodyParts>& t);

  bool IsFreeToPlay = false;  // set on the first frame: inside the sandbox

  void Damage() override;
  void start() override;

private:
  void loseBalance();
  void tearOff();
  void leaveStump();
};

}  // namespace rd
