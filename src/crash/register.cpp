#include "crash/register.h"

namespace rd {

void registerCrashTypes(Registry& registry) {
  [[maybe_unused]] auto mode = registry.scope("crash");
}

}  // namespace rd
