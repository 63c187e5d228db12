/*
 * Plays the particle effect on its own object for contacts above kBurstSpeed; a speed of exactly
 * 10 or a missing ParticleSystem does nothing.
 */
#include "pointer_tools/body_particle_manager.h"

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"

namespace rd::pointer_tools {

void bodyParticleManager::onCollisionEnter(const Collision2D& collision) {
  if (glm::length(collision.relativeVelocity) <= kBurstSpeed) return;
  if (auto* effect = object().getComponent<ParticleSystem>()) effect->play();
}

}  // namespace rd::pointer_tools
