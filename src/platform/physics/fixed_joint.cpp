#include "platform/physics/fixed_joint.h"

#include "platform/physics/detail/world.h"

namespace rd {

using physics_detail::toB2;

void FixedJoint2D::describe(TypeBuilder<FixedJoint2D>& t) {
  describeJoint(t);
  t.field("frequency", &FixedJoint2D::frequency_);
  t.field("dampingRatio", &FixedJoint2D::dampingRatio_);
}

void FixedJoint2D::setSpring(float frequency, float dampingRatio) {
  frequency_ = frequency;
  dampingRatio_ = dampingRatio;
  rebuild();
}

b2Joint* FixedJoint2D::create(b2World& world, const Bodies& b) {
  b2WeldJointDef def;
  def.bodyA = b.first;
  def.bodyB = b.second;
  def.localAnchorA = toB2(b.firstAnchor);
  def.localAnchorB = toB2(b.secondAnchor);
  def.referenceAngle = b.referenceAngle;
  def.collideConnected = b.collide;
  if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, b.first, b.second);
  return world.CreateJoint(&def);
}

}  // namespace rd
