#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers every behaviour of the pointer-tools playground, in the scope of its scenes ("mode": "pointer_tools").
void registerPointerToolsTypes(Registry& registry);
}  // namespace rd
