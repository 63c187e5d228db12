#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the rescue puzzles, in the scope of its scenes ("mode": "rescue").
void registerRescueTypes(Registry& registry);
}  // namespace rd
