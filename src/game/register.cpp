/*
 * Ties the shared behaviour classes to the names they are registered under, one call a class. A
 * further shared class needs its header included here and its own line below.
 */
#include "game/register.h"

#include "game/balance.h"
#include "game/damage.h"
#include "game/ignore_collision.h"
#include "game/particle_effect.h"
#include "game/skin_on_load.h"
#include "game/sprite_scaler.h"
#include "game/stats.h"
#include "game/take_screen_shot.h"
#include "game/texture_mover.h"

namespace rd {

void registerGameTypes(Registry& registry) {
  registry.add<Balance>("Balance");
  registry.add<Damage>("Damage");
  registry.add<IgnoreCollision>("IgnoreCollision");
  registry.add<SkinOnLoad>("SkinOnLoad");
  registry.add<SpriteScaler>("SpriteScaler");
  registry.add<TextureMover>("TextureMover");
  registry.add<ParticleEffect>("ParticleEffect");
  registry.add<Stats>("Stats");
  // This name starts with a lower-case letter, as its class does, unlike the others.
  registry.add<takeScreenShot>("takeScreenShot");
}

}  // namespace rd
