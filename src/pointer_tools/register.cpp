#include "pointer_tools/register.h"

namespace rd {

void registerPointerToolsTypes(Registry& registry) {
  [[maybe_unused]] auto mode = registry.scope("pointer_tools");
}

}  // namespace rd
