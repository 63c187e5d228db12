#include "runner/register.h"

namespace rd {

void registerRunnerTypes(Registry& registry) {
  [[maybe_unused]] auto mode = registry.scope("runner");
}

}  // namespace rd
