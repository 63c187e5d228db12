#pragma once
// Base of the 2D joints. A joint sits on an object with a rigid body and ties that body to the
// connected body, or to the world when there is none. Anchors are in each object's local space
// (the world's anchor in world units). Disabling the component lets go; enabling joins again.
//
// Angles, translations and motor speeds are those of the connected body relative to this one;
// with no connected body, those of this body relative to the world.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/rigid_body.h"

class b2Body;
class b2Joint;
class b2World;

namespace rd {

class Physics2D;

class Joint2D : public Component {
public:
  RigidBody2D* connectedBody() const { return connectedBody_.get(); }
  // Connects to another body (null: the world) now, keeping the anchors' settings.
  void setConnectedBody(RigidBody2D* body);
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 local);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vec2 local);
  // With it, the connected anchor is placed where this anchor is whenever the joint is made.
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void setAutoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);
  // The joint breaks (see breakJoint) when its pull or twist passes these; 0 never breaks.
  float breakForce() const { return breakForce_; }
  void setBreakForce(float newtons);
  float breakTorque() const { return breakTorque_; }
  void setBreakTorque(float newtonMetres);

  RigidBody2D* attachedRigidbody() const;
  // True while the joint holds the bodies together.
  bool isJoined() const { return joint_ != nullptr; }
  // Force and torque the joint applied in the last step.
  Vec2 reactionForce() const;
  float reactionTorque() const;
  // Lets go now and removes the component at the end of the frame.
  void breakJoint();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // --- for the physics layer ---
  void jointGone() { joint_ = nullptr; }
  void checkBreak(float inverseStep);

protected:
  // The two bodies as Box2D sees them: the second moves relative to the first.
  struct Bodies {
    b2Body* first = nullptr;   // this body, or the world's ground when not connected
    b2Body* second = nullptr;  // the connected body, or this body when not connected
    Vec2 firstAnchor{0.0f};    // in the first body's frame
    Vec2 secondAnchor{0.0f};   // in the second body's frame
    Vec2 worldAnchor{0.0f};    // this body's anchor in the world
    Vec2 worldConnectedAnchor{0.0f};
    float referenceAngle = 0.0f;  // radians: second's angle minus first's, as the joint is made
    float ownToFirst = 0.0f;      // radians: turns a direction in this object's space into the first's
    bool collide = false;
    Vec2 axisInFirst(float degreesInOwnSpace) const;
  };
  template <class T>
  static void describeJoint(TypeBuilder<T>& t);
  virtual b2Joint* create(b2World& world, const Bodies& bodies) = 0;
  b2Joint* joint() const { return joint_; }
  // Makes the joint again with the current settings (settings Box2D cannot change in place).
  void rebuild();

private:
  void join();
  void release();

  // --- scene data ---
  Ref<RigidBody2D> connectedBody_;
  Vec2 anchor_{0.0f};           // local units
  Vec2 connectedAnchor_{0.0f};  // connected object's local units, or world units
  bool autoConfigureConnectedAnchor_ = true;
  bool enableCollision_ = false;
  float breakForce_ = 0.0f;     // newtons, 0 never breaks
  float breakTorque_ = 0.0f;    // newton metres, 0 never breaks

  // --- live state ---
  Physics2D* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  bool warned_ = false;
};

template <class T>
void Joint2D::describeJoint(TypeBuilder<T>& t) {
  t.field("connectedBody", &Joint2D::connectedBody_);
  t.field("anchor", &Joint2D::anchor_);
  t.field("connectedAnchor", &Joint2D::connectedAnchor_);
  t.field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_);
  t.field("enableCollision", &Joint2D::enableCollision_);
  t.field("breakForce", &Joint2D::breakForce_);
  t.field("breakTorque", &Joint2D::breakTorque_);
}

// Motor, limits and suspension settings shared by several joints (records in scene data).
struct JointMotor2D {
  float motorSpeed = 0.0f;         // degrees per second (hinge, wheel) or units per second (slider)
  float maxMotorTorque = 10000.0f; // newton metres (hinge, wheel) or newtons (slider)
  static void describe(RecordBuilder<JointMotor2D>& r);
  bool operator==(const JointMotor2D&) const = default;
};

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 359.0f;
  static void describe(RecordBuilder<JointAngleLimits2D>& r);
};

struct JointTranslationLimits2D {
  float min = 0.0f;  // units
  float max = 0.0f;
  static void describe(RecordBuilder<JointTranslationLimits2D>& r);
};

struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;  // Hz
  float angle = 90.0f;     // degrees, the axis the wheel travels along, in the body's own space
  static void describe(RecordBuilder<JointSuspension2D>& r);
};

}  // namespace rd
