/*
 * Makes a Box2D distance joint from distance_ and maxDistanceOnly_; their setters also hand the
 * change to a joint that already exists, through applyLength(). setAutoConfigureDistance() only
 * stores its flag, which is read the next time create() runs.
 */
#include "platform/physics/distance_joint.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/physics/detail/joint_def.h"

namespace rd {

void DistanceJoint2D::describe(TypeBuilder<DistanceJoint2D>& t) {
  describeJoint(t);
  t.field("distance", &DistanceJoint2D::distance_);
  t.field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_);
  t.field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::create(b2World& world, const Bodies& b) {
  // Overwrites the stored distance, so distance() reports the measured gap from here on.
  if (autoConfigureDistance_) distance_ = glm::length(b.worldConnectedAnchor - b.worldAnchor);
  auto def = physics_detail::jointDef<b2DistanceJointDef>(b);
  def.length = std::max(distance_, b2_linearSlop);
  def.maxLength = def.length;
  // A distance of 3 allows 3 to 3, or 0 to 3 with maxDistanceOnly_.
  def.minLength = maxDistanceOnly_ ? 0.0f : def.length;
  return world.CreateJoint(&def);
}

void DistanceJoint2D::applyLength() const {
  auto* j = static_cast<b2DistanceJoint*>(joint());
  // With no joint yet, the stored fields wait for create().
  if (!j) return;
  const float length = j->SetLength(std::max(distance_, b2_linearSlop));
  j->SetMaxLength(length);
  j->SetMinLength(maxDistanceOnly_ ? 0.0f : length);
}

void DistanceJoint2D::setDistance(float units) {
  distance_ = units;
  applyLength();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) { autoConfigureDistance_ = on; }

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  applyLength();
}

}  // namespace rd
