#include "game/register.h"

#include "game/skin_on_load.h"

namespace rd {

void registerGameTypes(Registry& registry) {
  registry.add<SkinOnLoad>("SkinOnLoad");
}

}  // namespace rd
