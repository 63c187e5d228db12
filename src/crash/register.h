#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the stickman crash mode, in the scope of its scenes ("mode": "crash").
void registerCrashTypes(Registry& registry);
}  // namespace rd
