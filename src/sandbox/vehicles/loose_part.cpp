#include "sandbox/vehicles/loose_part.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"

namespace rd {
namespace {
// Newtons for one step: enough to unstick the part from the body it lay on.
constexpr Vec2 kShedPush{5, 5};
// Kilograms per square unit of sheet metal and cargo: a door weighs about what a ragdoll does, so
// a blast tosses it rather than firing it out of sight.
constexpr float kPartDensity = 4;
}  // namespace

void shedPart(Object& part, const Object& vehicle) {
  part.setParent(nullptr, true);
  auto* collider = part.addComponent<PolygonCollider2D>();
  collider->setDensity(kPartDensity);
  Physics2D& physics = Physics2D::of(part.scene().engine());
  for (Collider2D* own : vehicle.getComponentsInChildren<Collider2D>(true)) physics.ignoreCollision(*collider, *own);
  auto* body = part.addComponent<RigidBody2D>();
  body->setUseAutoMass(true);
  body->addForce(kShedPush, RigidBody2D::ForceMode::Force);
}

}  // namespace rd
