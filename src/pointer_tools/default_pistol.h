#pragma once
// The pistol: held with the pointer, F fires one bullet from its muzzle.
#include "pointer_tools/firearm.h"

namespace rd::pointer_tools {

class defaultPistol : public Firearm {
public:
  static void describe(TypeBuilder<defaultPistol>& t) { describeFirearm(t); }
};

}  // namespace rd::pointer_tools
