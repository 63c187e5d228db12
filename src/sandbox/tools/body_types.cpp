/*
 * Keeps a list of bodies with their original types, filled by capture(), overridden by setAll()
 * and read back by restore(). The list holds references, so bodies that are gone are skipped.
 */
#include "sandbox/tools/body_types.h"

#include "platform/core/object.h"

namespace rd {

void BodyTypes::capture(const Object& item) {
  bodies_.clear();
  for (RigidBody2D* body : item.getComponentsInChildren<RigidBody2D>(true)) bodies_.emplace_back(body, body->bodyType());
}

void BodyTypes::setAll(RigidBody2D::BodyType type) const {
  for (const auto& [body, own] : bodies_) {
    if (!body) continue;
    body->setBodyType(type);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
}

void BodyTypes::restore() {
  for (const auto& [body, own] : bodies_)
    if (body) body->setBodyType(own);
}

void BodyTypes::setVelocity(Vec2 v) const {
  // Bodies that are not Dynamic at this moment are skipped, so a throw has to come after
  // restore().
  for (const auto& [body, own] : bodies_)
    if (body && body->bodyType() == RigidBody2D::BodyType::Dynamic) body->setVelocity(v);
}

}  // namespace rd
