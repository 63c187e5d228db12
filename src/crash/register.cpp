/*
 * Narrows the registry to the "crash" scope and passes that to the menu's registration.
 */
#include "crash/register.h"

#include "crash/menu/register_menu.h"

namespace rd {

void registerCrashTypes(Registry& registry) {
  auto mode = registry.scope("crash");
  crash::registerCrashMenuTypes(mode);
}

}  // namespace rd
