#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the kids puzzles, in the scope of its scenes ("mode": "kids").
void registerKidsTypes(Registry& registry);
}  // namespace rd
