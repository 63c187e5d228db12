#pragma once
// The crash mode's hazards and props, and the levels' score goals, in its type scope.
#include "platform/core/registry.h"

namespace rd::crash {

void registerCrashHazardTypes(Registry::ModeScope& m);

}  // namespace rd::crash
