/*
 * Adds the physics component classes to a type registry, each under a text name, in one call that
 * needs nothing but the registry.
 */
#include "platform/physics/register.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/fracture.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/outline_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/radial_force_area.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rope.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/wheel_joint.h"

namespace rd {

void registerPhysicsTypes(Registry& registry) {
  // Each string is spelled exactly like its class. The compiler checks the class but not the
  // string, so a mistyped name still builds. A new component needs its header among the includes
  // above as well as a line here.
  registry.add<RigidBody2D>("RigidBody2D");
  registry.add<BoxCollider2D>("BoxCollider2D");
  registry.add<CircleCollider2D>("CircleCollider2D");
  registry.add<CapsuleCollider2D>("CapsuleCollider2D");
  registry.add<PolygonCollider2D>("PolygonCollider2D");
  registry.add<EdgeCollider2D>("EdgeCollider2D");
  registry.add<HingeJoint2D>("HingeJoint2D");
  registry.add<FixedJoint2D>("FixedJoint2D");
  registry.add<DistanceJoint2D>("DistanceJoint2D");
  registry.add<SpringJoint2D>("SpringJoint2D");
  registry.add<SliderJoint2D>("SliderJoint2D");
  registry.add<WheelJoint2D>("WheelJoint2D");
  registry.add<RadialForceArea2D>("RadialForceArea2D");
  registry.add<OutlineColliderGenerator>("OutlineColliderGenerator");
  // No include above is named after this class; its declaration arrives through one of the other
  // headers.
  registry.add<ImpactReporter2D>("ImpactReporter2D");
  registry.add<Fracturer2D>("Fracturer2D");
  registry.add<Rope2D>("Rope2D");
}

}  // namespace rd
