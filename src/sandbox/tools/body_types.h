#pragma once
// The body types of every rigid body in an item, kept so that a tool can set them all to one type
// for a while (Static to pin the item, Kinematic to carry it) and give each body its own back.
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/rigid_body.h"

namespace rd {

class Object;

class BodyTypes {
public:
  // Remembers the type of every body on `item` and below it, active or not.
  void capture(const Object& item);
  // Sets every remembered body to `type`, at rest.
  void setAll(RigidBody2D::BodyType type) const;
  // Each remembered body gets back the type it had when captured.
  void restore();
  // Sets every remembered body's velocity (units per second).
  void setVelocity(Vec2 v) const;
  bool empty() const { return bodies_.empty(); }
  const std::vector<std::pair<Ref<RigidBody2D>, RigidBody2D::BodyType>>& bodies() const { return bodies_; }

private:
  std::vector<std::pair<Ref<RigidBody2D>, RigidBody2D::BodyType>> bodies_;
};

}  // namespace rd
