#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the finger runner, in the scope of its scenes ("mode": "runner").
void registerRunnerTypes(Registry& registry);
}  // namespace rd
