#include "game/register.h"

namespace rd {

void registerGameTypes(Registry& registry) {}

}  // namespace rd
