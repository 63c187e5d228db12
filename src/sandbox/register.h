#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the ragdoll sandbox.
void registerSandboxTypes(Registry& registry);
}  // namespace rd
