/*
 * Ties the life of a Box2D joint to its component: enabling joins, disabling or destroying lets
 * go. Joining works out both anchors and the angle between the bodies from the objects'
 * transforms, then hands them to the subclass's create. The setters here store their value and
 * rebuild, which joins again only while the component is active. A joint with a break limit is
 * also listed with the physics world, whose step calls checkBreak.
 */
#include "platform/physics/joint.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/detail/affine2.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/rigid_body.h"

namespace rd {

using physics_detail::Affine2;
using physics_detail::fromB2;
using physics_detail::splitPose;

void JointMotor2D::describe(RecordBuilder<JointMotor2D>& r) {
  r.field("motorSpeed", &JointMotor2D::motorSpeed);
  r.field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}
void JointAngleLimits2D::describe(RecordBuilder<JointAngleLimits2D>& r) {
  r.field("min", &JointAngleLimits2D::min);
  r.field("max", &JointAngleLimits2D::max);
}
void JointTranslationLimits2D::describe(RecordBuilder<JointTranslationLimits2D>& r) {
  r.field("min", &JointTranslationLimits2D::min);
  r.field("max", &JointTranslationLimits2D::max);
}
void JointSuspension2D::describe(RecordBuilder<JointSuspension2D>& r) {
  r.field("dampingRatio", &JointSuspension2D::dampingRatio);
  r.field("frequency", &JointSuspension2D::frequency);
  r.field("angle", &JointSuspension2D::angle);
}

// Without a connected body the first frame is the world's, so this body's angle is added: turned
// by 30 degrees, an axis at 90 points to 120, about (-0.5, 0.87).
Vec2 Joint2D::Bodies::axisInFirst(float degreesInOwnSpace) const {
  const float a = degreesInOwnSpace * kDegToRad + ownToFirst;
  return Vec2(std::cos(a), std::sin(a));
}

RigidBody2D* Joint2D::attachedRigidbody() const { return object().getComponent<RigidBody2D>(); }

void Joint2D::onEnable() { join(); }
void Joint2D::onDisable() { release(); }
void Joint2D::onDestroy() { release(); }

void Joint2D::join() {
  if (joint_) return;
  RigidBody2D* own = attachedRigidbody();
  RigidBody2D* other = connectedBody_.get();
  if (!own || other == own) {
    // Logged once, not at each attempt; setConnectedBody clears the flag so that a new choice can
    // warn again.
    if (!warned_)
      logLine("Joint on " + object().path() +
              (own ? ": connected to its own body; it holds nothing" : ": no rigid body on its object; it holds nothing"));
    warned_ = true;
    return;
  }
  // The joint refers to both b2Body pointers, so the bodies must exist before b2body() is read
  // below.
  own->ensureCreated();
  if (other) other->ensureCreated();
  physics_ = &Physics2D::of(engine());
  auto& impl = physics_->impl();

  // Frames come from the objects: a body that code just moved is there by the next step.
  const physics_detail::Pose2 ownPose = splitPose(Affine2::ofObject(own->object()));
  const Vec2 worldAnchor = Affine2::ofObject(object()).apply(anchor_);
  Vec2 worldConnected;
  if (autoConfigureConnectedAnchor_) {
    worldConnected = worldAnchor;
    // Written back so that connectedAnchor() tells the point in use; this replaces any value set
    // before.
    connectedAnchor_ = other ? Affine2::ofObject(other->object()).inverse().apply(worldAnchor) : worldAnchor;
  } else {
    worldConnected = other ? Affine2::ofObject(other->object()).apply(connectedAnchor_) : connectedAnchor_;
  }
  Bodies b;
  b.worldAnchor = worldAnchor;
  b.worldConnectedAnchor = worldConnected;
  b.collide = enableCollision_;
  // Box2D bodies have no scale, so anchors enter their frames through position and angle alone.
  // With an object scale of 2, a local anchor of (1, 0) becomes (2, 0) in the body's frame.
  const Affine2 ownFrame = Affine2::rigid(ownPose.position, ownPose.angle);
  if (other) {
    const physics_detail::Pose2 otherPose = splitPose(Affine2::ofObject(other->object()));
    b.first = own->b2body();
    b.second = other->b2body();
    b.firstAnchor = ownFrame.inverse().apply(worldAnchor);
    b.secondAnchor = Affine2::rigid(otherPose.position, otherPose.angle).inverse().apply(worldConnected);
    b.referenceAngle = otherPose.angle - ownPose.angle;
    b.ownToFirst = 0.0f;
  } else {
    // The ground body sits unturned at the origin, so world coordinates are already its own.
    b.first = impl.ground;
    b.second = own->b2body();
    b.firstAnchor = worldConnected;
    b.secondAnchor = ownFrame.inverse().apply(worldAnchor);
    b.referenceAngle = ownPose.angle;
    b.ownToFirst = ownPose.angle;
  }
  joint_ = create(impl.world, b);
  if (!joint_) return;
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  if (breakForce_ > 0.0f || breakTorque_ > 0.0f) impl.addTo(impl.breakableJoints, this);
}

// Can run repeatedly, as when disabling is followed by destroying. The list entry goes even if
// joint_ is already null after jointGone, so the list keeps no pointer to this component.
void Joint2D::release() {
  if (!physics_) return;
  auto& impl = physics_->impl();
  impl.removeFrom(impl.breakableJoints, this);
  if (!joint_) return;
  impl.world.DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::rebuild() {
  release();
  if (isActiveAndEnabled()) join();
}

void Joint2D::setConnectedBody(RigidBody2D* body) {
  connectedBody_ = body;
  warned_ = false;
  rebuild();
}

void Joint2D::setAnchor(Vec2 local) {
  anchor_ = local;
  rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 local) {
  connectedAnchor_ = local;
  rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
  autoConfigureConnectedAnchor_ = on;
  rebuild();
}

void Joint2D::setEnableCollision(bool on) {
  enableCollision_ = on;
  rebuild();
}

void Joint2D::setBreakForce(float newtons) {
  breakForce_ = newtons;
  rebuild();
}

void Joint2D::setBreakTorque(float newtonMetres) {
  breakTorque_ = newtonMetres;
  rebuild();
}

// A non-null joint_ implies a non-null physics_, since join sets physics_ first.
Vec2 Joint2D::reactionForce() const {
  return joint_ ? fromB2(joint_->GetReactionForce(physics_->impl().lastInverseStep)) : Vec2(0.0f);
}

float Joint2D::reactionTorque() const {
  return joint_ ? joint_->GetReactionTorque(physics_->impl().lastInverseStep) : 0.0f;
}

void Joint2D::breakJoint() {
  release();
  scene().destroy(this);
}

// The limits must be passed, not just reached, and twist counts in both directions: with a limit
// of 50, a torque of -51 breaks the joint and -50 does not.
void Joint2D::checkBreak(float inverseStep) {
  if (!joint_) return;
  const bool pulled = breakForce_ > 0.0f && joint_->GetReactionForce(inverseStep).Length() > breakForce_;
  const bool twisted = breakTorque_ > 0.0f && std::fabs(joint_->GetReactionTorque(inverseStep)) > breakTorque_;
  if (pulled || twisted) breakJoint();
}

}  // namespace rd
