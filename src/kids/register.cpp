#include "kids/register.h"

namespace rd {

void registerKidsTypes(Registry& registry) {
  [[maybe_unused]] auto mode = registry.scope("kids");
}

}  // namespace rd
