/*
 * Makes a Box2D distance joint whose softness comes from a frequency and damping ratio. A new rest
 * length goes straight to the live joint; a new spring setting rebuilds it.
 */
#include "platform/physics/spring_joint.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/physics/detail/joint_def.h"

namespace rd {

void SpringJoint2D::describe(TypeBuilder<SpringJoint2D>& t) {
  describeJoint(t);
  t.field("distance", &SpringJoint2D::distance_);
  t.field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_);
  t.field("frequency", &SpringJoint2D::frequency_);
  t.field("dampingRatio", &SpringJoint2D::dampingRatio_);
}

b2Joint* SpringJoint2D::create(b2World& world, const Bodies& b) {
  // Each creation with this on measures the current anchor gap and overwrites the stored distance.
  if (autoConfigureDistance_) distance_ = glm::length(b.worldConnectedAnchor - b.worldAnchor);
  auto def = physics_detail::jointDef<b2DistanceJointDef>(b);
  def.length = std::max(distance_, b2_linearSlop);
  def.minLength = 0.0f;
  def.maxLength = b2_maxFloat;
  // Stiffness depends on both bodies' masses. The frequency floor keeps it above zero, since Box2D
  // treats a distance joint without stiffness as rigid.
  b2LinearStiffness(def.stiffness, def.damping, std::max(frequency_, 0.01f), std::max(dampingRatio_, 0.0f), b.first,
                    b.second);
  return world.CreateJoint(&def);
}

void SpringJoint2D::setDistance(float units) {
  distance_ = units;
  if (auto* j = static_cast<b2DistanceJoint*>(joint())) j->SetLength(std::max(units, b2_linearSlop));
}

void SpringJoint2D::setSpring(float frequency, float dampingRatio) {
  frequency_ = frequency;
  dampingRatio_ = dampingRatio;
  rebuild();
}

}  // namespace rd
