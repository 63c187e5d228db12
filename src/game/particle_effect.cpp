/*
 * Asks for its object's delayed removal as soon as it is enabled.
 */
#include "game/particle_effect.h"

#include "platform/core/scene.h"

namespace rd {

void ParticleEffect::onEnable() { scene().destroy(&object(), kLifetime); }

}  // namespace rd
