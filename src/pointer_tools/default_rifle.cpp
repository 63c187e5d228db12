/*
 * Adds a muzzle flash to the shared firing steps, played from a particle system at or below the
 * body's object; with `rg` null the shot goes on without it.
 */
#include "pointer_tools/default_rifle.h"

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"

namespace rd::pointer_tools {

void DefaultRifle::describe(TypeBuilder<DefaultRifle>& t) {
  describeFirearm(t);
  t.field("rg", &DefaultRifle::rg);
}

void DefaultRifle::onFire() {
  RigidBody2D* body = rg.get();
  if (!body) return;
  if (auto* flash = body->object().getComponentInChildren<ParticleSystem>()) flash->play();
}

}  // namespace rd::pointer_tools
