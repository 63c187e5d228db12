/*
 * Makes a Box2D weld joint around the reference angle it is handed, springy only when the
 * frequency is positive.
 */
#include "platform/physics/fixed_joint.h"

#include "platform/physics/detail/joint_def.h"

namespace rd {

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
  auto def = physics_detail::jointDef<b2WeldJointDef>(b);
  def.referenceAngle = b.referenceAngle;
  // Stiffness depends on both bodies' inertia and is worked out only here, so new spring values
  // count once create() runs again.
  if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, b.first, b.second);
  return world.CreateJoint(&def);
}

}  // namespace rd
