#include "rescue/register.h"

namespace rd {

void registerRescueTypes(Registry& registry) {
  [[maybe_unused]] auto mode = registry.scope("rescue");
}

}  // namespace rd
