#pragma once
#include "platform/core/registry.h"

namespace rd::crash {
// Registers the crash menu, its purchases, the camera fades and the menu tractor.
void registerCrashMenuTypes(Registry::ModeScope& m);
}  // namespace rd::crash
