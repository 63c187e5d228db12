#pragma once
// A contraption taken from the running sandbox and rebuilt into it, through its manager: saving
// reads every spawned item; loading first checks the whole contraption against the manager's
// catalogues and skin tables, and only then clears what was spawned and spawns the saved set.
#include <string>

#include "sandbox/contraption/contraption.h"

namespace rd {

class Manger;

// Every item of `manger.SpawnedItems` that is still in play (not removed, not blown up).
Contraption captureContraption(const Manger& manger);
// Empty when every item can be rebuilt here; otherwise one line saying which cannot and why.
std::string checkContraption(const Contraption& contraption, const Manger& manger);
// Removes what was spawned and spawns the contraption (check it first). Returns the items made.
int rebuildContraption(const Contraption& contraption, Manger& manger);

}  // namespace rd
