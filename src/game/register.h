#pragma once
#include "platform/core/registry.h"

namespace rd {
// Registers the game pieces that several modes share, in the common scope.
void registerGameTypes(Registry& registry);
}  // namespace rd
