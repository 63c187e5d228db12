#include "game/register.h"

#include "game/balance.h"
#include "game/damage.h"
#include "game/ignore_collision.h"
#include "game/skin_on_load.h"

namespace rd {

void registerGameTypes(Registry& registry) {
  registry.add<Balance>("Balance");
  registry.add<Damage>("Damage");
  registry.add<IgnoreCollision>("IgnoreCollision");
  registry.add<SkinOnLoad>("SkinOnLoad");
}

}  // namespace rd
