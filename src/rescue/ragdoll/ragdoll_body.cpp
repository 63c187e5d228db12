/*
 * Switches the figure between held and falling: enabling makes each listed body kinematic, while
 * ActivateRigidbody makes them dynamic and raises the flag that released() reports. Both loops
 * skip empty references, so `bodypart` may hold gaps.
 */
#include "rescue/ragdoll/ragdoll_body.h"

#include "platform/physics/rigid_body.h"

namespace rd::rescue {

void RagdollBody::describe(TypeBuilder<RagdollBody>& t) {
  t.field("bodypart", &RagdollBody::bodypart).method("ActivateRigidbody", &RagdollBody::ActivateRigidbody);
}

void RagdollBody::onEnable() {
  for (const auto& ref : bodypart)
    if (RigidBody2D* body = ref.get()) body->setBodyType(RigidBody2D::BodyType::Kinematic);
}

void RagdollBody::ActivateRigidbody() {
  released_ = true;
  for (const auto& ref : bodypart)
    if (RigidBody2D* body = ref.get()) body->setBodyType(RigidBody2D::BodyType::Dynamic);
}

}  // namespace rd::rescue
