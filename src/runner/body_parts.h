#pragma once
// A ragdoll limb that fades under hits by enemies: its own picture first, then the inner picture of
// its first child, and the limb falls off (goes inactive) once both are gone.
#include "runner/part_damage.h"

namespace rd::runner {

class BodyParts : public PartDamage {
public:
  static void describe(TypeBuilder<BodyParts>& t) { describeShared(t); }

protected:
  void setOuterOpacity(float opacity) override;
  void setInnerOpacity(float opacity) override;
  void innerFaded() override;
};

}  // namespace rd::runner
