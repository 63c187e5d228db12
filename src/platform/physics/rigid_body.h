#pragma once
// A rigid body on a scene object: the object and every collider below it (down to the next body)
// move as one simulated body. After each step the body writes its pose to the object; when code
// moves the object, the body follows it (a teleport) at the next step.
//
// Angles are degrees, angular velocities degrees per second, forces newtons (kg * units / s^2).
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

class b2Body;
class b2Joint;

namespace rd {

class Collider2D;
class Physics2D;

class RigidBody2D : public Component {
public:
  enum class BodyType { Dynamic, Kinematic, Static };
  enum class CollisionDetection { Discrete, Continuous };  // Continuous: a bullet, swept every step
  enum class SleepMode { StartAwake, StartAsleep, NeverSleep };
  enum class ForceMode { Force, Impulse };  // Force acts through the next step; Impulse at once

  static void describe(TypeBuilder<RigidBody2D>& t);

  BodyType bodyType() const { return bodyType_; }
  void setBodyType(BodyType type);
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  CollisionDetection collisionDetection() const { return collisionDetection_; }
  void setCollisionDetection(CollisionDetection mode);

  // Mass in kg. With useAutoMass the colliders' areas and densities give it instead.
  float mass() const;
  void setMass(float kg);
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool on);
  // Centre of mass in the object's local space. Setting it moves it off the colliders' centroid
  // (autoCenterOfMass off) until setAutoCenterOfMass(true).
  Vec2 centerOfMass() const;
  void setCenterOfMass(Vec2 local);
  void setAutoCenterOfMass(bool on);
  Vec2 worldCenterOfMass() const;
  float inertia() const;

  // Constraints: a frozen axis or rotation keeps its value while the rest moves freely.
  bool freezePositionX() const { return freezePositionX_; }
  bool freezePositionY() const { return freezePositionY_; }
  bool freezeRotation() const { return freezeRotation_; }
  void setConstraints(bool freezeX, bool freezeY, bool freezeRotation);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  Vec2 pointVelocity(Vec2 worldPoint) const;

  Vec2 position() const;  // world
  float rotation() const;  // world degrees
  // Teleports now, like moving the object.
  void setPosition(Vec2 world);
  void setRotation(float degrees);
  // Carried out by the next step: the body sweeps there (pushing what is in the way) instead of
  // jumping, and keeps the velocity it had.
  void movePosition(Vec2 world);
  void moveRotation(float degrees);

  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec2 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(float torque, ForceMode mode = ForceMode::Force);
  // About the body's own axis: the same as addTorque, but reversed on a mirrored object.
  void addRelativeTorque(float torque, ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  bool isAwake() const { return !isSleeping(); }
  void sleep();
  void wakeUp();

  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void dumpState(nlohmann::json& out) const override;

  // --- for the physics layer ---
  b2Body* b2body() const { return body_; }
  // Creates the simulated body if it does not exist yet (colliders and joints may ask first).
  void ensureCreated();
  void colliderAttached(Collider2D* collider);
  void colliderDetached(Collider2D* collider);
  void massChanged();
  // Before each step: follow code that moved the object, start move requests.
  void beforeStep(float dt);
  // After each step: undo the move velocities, write the pose to the object.
  void afterStep();
  int hierarchyDepth() const;

private:
  void applyMass();
  void applyConstraints();
  void releaseConstraints();
  void holdFrozenAxes();
  void followObject();
  void writeObject();
  void setReference(const Quat& rotation, float angle);
  bool usable() const;
  void syncEnabled();

  // --- scene data (defaults here) ---
  BodyType bodyType_ = BodyType::Dynamic;
  bool simulated_ = true;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;               // kg, when not useAutoMass
  bool useAutoMass_ = false;
  Vec2 centerOfMass_{0.0f};         // local units, used when not autoCenterOfMass
  bool autoCenterOfMass_ = true;    // the colliders' centroid
  float linearDrag_ = 0.0f;         // 1/s
  float angularDrag_ = 0.05f;       // 1/s
  bool freezePositionX_ = false;
  bool freezePositionY_ = false;
  bool freezeRotation_ = false;
  CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
  SleepMode sleepMode_ = SleepMode::StartAwake;
  Vec2 initialVelocity_{0.0f};       // until the body exists
  float initialAngularVelocity_ = 0.0f;

  // --- live state ---
  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  // Those on child objects: the only ones whose place on the body can change between steps.
  std::vector<Collider2D*> childColliders_;
  int seenLayer_ = -1;  // the object's layer at the last look, for the colliders' filtering
  Vec2 writtenPosition_{0.0f};      // the pose the object was last given (or taken from)
  glm::mat2 shape_{1.0f};           // the object's scale and mirror, which the shapes carry
  Quat referenceRotation_{1, 0, 0, 0};  // the object's world rotation when the body took its angle
  float referenceCos_ = 1.0f, referenceSin_ = 0.0f;  // of the body's angle at the reference
  float writtenAngle_ = 0.0f;       // radians
  float worldZ_ = 0.0f;
  std::uint32_t syncedVersion_ = 0;  // the object's transform version the body last agreed with
  bool hasMove_ = false, hasTurn_ = false;
  Vec2 moveTarget_{0.0f};
  float turnTarget_ = 0.0f;          // radians
  Vec2 addedVelocity_{0.0f};         // the part of the velocity that a move request lent for one step
  float addedSpin_ = 0.0f;
  float loanStep_ = 0.02f;           // the step the move velocities were lent for
  b2Joint* constraint_ = nullptr;    // holds frozen position axes to the world
  Vec2 frozenCentre_{0.0f};          // world centre of mass where the axes were frozen
};

template <>
struct EnumNames<RigidBody2D::BodyType> {
  static const std::vector<std::string>& names();
};
template <>
struct EnumNames<RigidBody2D::CollisionDetection> {
  static const std::vector<std::string>& names();
};
template <>
struct EnumNames<RigidBody2D::SleepMode> {
  static const std::vector<std::string>& names();
};

}  // namespace rd
