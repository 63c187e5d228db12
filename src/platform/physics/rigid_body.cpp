#include "platform/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/affine2.h"
#include "platform/physics/detail/frame_inverse.h"
#include "platform/physics/detail/rounded_box.h"
#include "platform/physics/detail/world.h"

namespace rd {

using physics_detail::Affine2;
using physics_detail::fromB2;
using physics_detail::splitPose;
using physics_detail::toB2;

const std::vector<std::string>& EnumNames<RigidBody2D::BodyType>::names() {
  static const std::vector<std::string> n{"Dynamic", "Kinematic", "Static"};
  return n;
}
const std::vector<std::string>& EnumNames<RigidBody2D::CollisionDetection>::names() {
  static const std::vector<std::string> n{"Discrete", "Continuous"};
  return n;
}
const std::vector<std::string>& EnumNames<RigidBody2D::SleepMode>::names() {
  static const std::vector<std::string> n{"StartAwake", "StartAsleep", "NeverSleep"};
  return n;
}

void RigidBody2D::describe(TypeBuilder<RigidBody2D>& t) {
  t.field("bodyType", &RigidBody2D::bodyType_);
  t.field("simulated", &RigidBody2D::simulated_);
  t.field("gravityScale", &RigidBody2D::gravityScale_);
  t.field("mass", &RigidBody2D::mass_);
  t.field("useAutoMass", &RigidBody2D::useAutoMass_);
  t.field("centerOfMass", &RigidBody2D::centerOfMass_);
  t.field("autoCenterOfMass", &RigidBody2D::autoCenterOfMass_);
  t.field("linearDrag", &RigidBody2D::linearDrag_);
  t.field("angularDrag", &RigidBody2D::angularDrag_);
  t.field("freezePositionX", &RigidBody2D::freezePositionX_);
  t.field("freezePositionY", &RigidBody2D::freezePositionY_);
  t.field("freezeRotation", &RigidBody2D::freezeRotation_);
  t.field("collisionDetection", &RigidBody2D::collisionDetection_);
  t.field("sleepMode", &RigidBody2D::sleepMode_);
  t.property<Vec2>("velocity", [](const RigidBody2D& b) { return b.velocity(); },
                   [](RigidBody2D& b, const Vec2& v) { b.setVelocity(v); });
  t.property<float>("angularVelocity", [](const RigidBody2D& b) { return b.angularVelocity(); },
                    [](RigidBody2D& b, const float& w) { b.setAngularVelocity(w); });
}

namespace {

b2BodyType toB2(RigidBody2D::BodyType t) {
  switch (t) {
    case RigidBody2D::BodyType::Kinematic: return b2_kinematicBody;
    case RigidBody2D::BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

bool sameMatrix(const glm::mat2& a, const glm::mat2& b) {
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r)
      if (std::fabs(a[c][r] - b[c][r]) > 1e-5f) return false;
  return true;
}

}  // namespace

void RigidBody2D::setReference(const Quat& rotation, float angle) {
  referenceRotation_ = rotation;
  referenceCos_ = std::cos(angle);
  referenceSin_ = std::sin(angle);
}

bool RigidBody2D::usable() const { return simulated_ && isActiveAndEnabled(); }

int RigidBody2D::hierarchyDepth() const {
  int depth = 0;
  for (const Object* o = object().parent(); o; o = o->parent()) ++depth;
  return depth;
}

void RigidBody2D::ensureCreated() {
  if (body_) return;
  physics_ = &Physics2D::of(engine());
  auto& impl = physics_->impl();
  const physics_detail::Pose2 pose = splitPose(Affine2::ofObject(object()));
  writtenPosition_ = pose.position;
  writtenAngle_ = pose.angle;
  shape_ = pose.rest;
  setReference(object().rotation(), pose.angle);
  worldZ_ = object().position().z;

  b2BodyDef def;
  def.type = toB2(bodyType_);
  def.position = toB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = toB2(initialVelocity_);
  def.angularVelocity = initialAngularVelocity_ * kDegToRad;
  def.linearDamping = std::max(0.0f, linearDrag_);
  def.angularDamping = std::max(0.0f, angularDrag_);
  def.allowSleep = sleepMode_ != SleepMode::NeverSleep;
  def.awake = sleepMode_ != SleepMode::StartAsleep;
  def.fixedRotation = freezeRotation_;
  def.bullet = collisionDetection_ == CollisionDetection::Continuous;
  def.gravityScale = gravityScale_;
  def.enabled = usable();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = impl.world.CreateBody(&def);
  impl.addTo(impl.bodies, this);
  impl.bodiesAdded = true;
  syncedVersion_ = object().transformVersion();
  applyMass();
  applyConstraints();

  // Colliders below that were static (or on a body further up) now belong to this body.
  for (Collider2D* c : object().getComponentsInChildren<Collider2D>(true)) {
    if (c->b2body() && c->attachedRigidbody() != this && c->object().getComponentInParent<RigidBody2D>() == this)
      c->reattach();
  }
}

void RigidBody2D::syncEnabled() {
  if (!body_) return;
  body_->SetEnabled(usable());
}

void RigidBody2D::awake() { ensureCreated(); }

void RigidBody2D::onEnable() {
  ensureCreated();
  syncEnabled();
}

void RigidBody2D::onDisable() { syncEnabled(); }

void RigidBody2D::onDestroy() {
  if (!body_) return;
  auto& impl = physics_->impl();
  releaseConstraints();
  // What stays of this object's colliders becomes static, or joins a body further up.
  for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->reattach();
  colliders_.clear();
  childColliders_.clear();
  impl.world.DestroyBody(body_);
  body_ = nullptr;
  impl.removeFrom(impl.bodies, this);
}

void RigidBody2D::colliderAttached(Collider2D* collider) {
  Physics2D::Impl::addTo(colliders_, collider);
  if (&collider->object() != &object()) Physics2D::Impl::addTo(childColliders_, collider);
  seenLayer_ = -1;
}

void RigidBody2D::colliderDetached(Collider2D* collider) {
  Physics2D::Impl::removeFrom(colliders_, collider);
  Physics2D::Impl::removeFrom(childColliders_, collider);
}

void RigidBody2D::massChanged() { applyMass(); }

void RigidBody2D::applyMass() {
  if (!body_ || bodyType_ != BodyType::Dynamic) return;
  body_->ResetMassData();  // moves the body's centre as before, to the last bit of its velocity
  // Summed here rather than by Box2D, which leaves a capsule's round ends out of its mass.
  b2MassData md{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() == 0.0f) continue;
    b2MassData part;
    physics_detail::massOf(*f, part);
    md.mass += part.mass;
    md.center += part.mass * part.center;
    md.I += part.I;
  }
  if (md.mass > 0.0f) md.center *= 1.0f / md.mass;
  // Inertia about the centre of mass scales with the mass; moving the centre adds m * d^2. The
  // round trip through the origin is Box2D's own, to the last bit.
  const float shift = md.mass * b2Dot(md.center, md.center);
  md.I = (md.I > 0.0f && !body_->IsFixedRotation() ? md.I - shift : 0.0f) + shift;
  float centred = md.I - shift;
  if (!useAutoMass_) {
    const float target = std::max(mass_, 1e-4f);
    const bool noShapes = body_->GetFixtureList() == nullptr || centred <= 0.0f;
    // A body without solid shapes still turns: give it the inertia of a disc of radius 0.5.
    centred = noShapes ? target * 0.125f : centred * (target / md.mass);
    md.mass = target;
  }
  if (!autoCenterOfMass_) md.center = toB2(shape_ * centerOfMass_);
  md.I = freezeRotation_ ? 0.0f : centred + md.mass * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

void RigidBody2D::releaseConstraints() {
  if (!constraint_) return;
  physics_->impl().world.DestroyJoint(constraint_);
  constraint_ = nullptr;
}

void RigidBody2D::applyConstraints() {
  if (!body_) return;
  releaseConstraints();
  body_->SetFixedRotation(freezeRotation_);
  if (bodyType_ != BodyType::Dynamic || (!freezePositionX_ && !freezePositionY_)) return;
  auto& impl = physics_->impl();
  const b2Vec2 centre = body_->GetWorldCenter();
  frozenCentre_ = fromB2(centre);
  if (freezePositionX_ && freezePositionY_) {
    b2RevoluteJointDef pin;
    pin.Initialize(impl.ground, body_, centre);
    constraint_ = impl.world.CreateJoint(&pin);
    return;
  }
  // One axis free: a wheel joint without spring or motor keeps the centre on a line through
  // where it is now, and leaves the turning free.
  b2WheelJointDef line;
  line.Initialize(impl.ground, body_, centre, freezePositionX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
  line.stiffness = 0.0f;
  line.damping = 0.0f;
  constraint_ = impl.world.CreateJoint(&line);
}

void RigidBody2D::holdFrozenAxes() {
  // The joint holds the axis through the solver, but a hard hit still bends it for a step or
  // two; put the centre back on its line so that a frozen axis never drifts.
  const b2Vec2 centre = body_->GetWorldCenter();
  b2Vec2 fix(freezePositionX_ ? frozenCentre_.x - centre.x : 0.0f, freezePositionY_ ? frozenCentre_.y - centre.y : 0.0f);
  if (fix.x == 0.0f && fix.y == 0.0f) return;
  body_->SetTransform(body_->GetPosition() + fix, body_->GetAngle());
  b2Vec2 v = body_->GetLinearVelocity();
  if (freezePositionX_) v.x = 0.0f;
  if (freezePositionY_) v.y = 0.0f;
  body_->SetLinearVelocity(v);
}

void RigidBody2D::followObject() {
  const physics_detail::Pose2 pose = splitPose(Affine2::ofObject(object()));
  const bool reshaped = !sameMatrix(pose.rest, shape_);
  writtenPosition_ = pose.position;
  writtenAngle_ = pose.angle;
  shape_ = pose.rest;
  setReference(object().rotation(), pose.angle);
  worldZ_ = object().position().z;
  syncedVersion_ = object().transformVersion();
  const b2Vec2 p = body_->GetPosition();
  if (std::fabs(p.x - pose.position.x) > 1e-6f || std::fabs(p.y - pose.position.y) > 1e-6f ||
      std::fabs(body_->GetAngle() - pose.angle) > 1e-6f) {
    body_->SetTransform(toB2(pose.position), pose.angle);
    if (bodyType_ != BodyType::Static) body_->SetAwake(true);
    if (constraint_) applyConstraints();
  }
  if (reshaped) {
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->refresh();
    applyMass();
  }
}

void RigidBody2D::beforeStep(float dt) {
  if (!body_ || !body_->IsEnabled()) return;
  if (object().transformVersion() != syncedVersion_) followObject();
  // The colliders on this object move with the body and only need a look when the layer changes.
  if (object().layer() != seenLayer_) {
    seenLayer_ = object().layer();
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->checkPlaceOnBody();
  }
  for (size_t i = 0; i < childColliders_.size(); ++i) childColliders_[i]->checkPlaceOnBody();
  if (!hasMove_ && !hasTurn_) return;
  // A move request lends the body the velocity that reaches the target in one step; afterStep
  // takes the loan back, so the body keeps the velocity it had and only its place changed.
  // Box2D caps how far a body goes in one step; a longer move is a teleport.
  b2Vec2 position = body_->GetPosition();
  float angle = body_->GetAngle();
  if (hasMove_) {
    const Vec2 delta = moveTarget_ - fromB2(position);
    if (glm::length(delta) < 0.9f * b2_maxTranslation) {
      const Vec2 v = fromB2(body_->GetLinearVelocity());
      addedVelocity_ = delta / dt - v;
      body_->SetLinearVelocity(toB2(delta / dt));
    } else {
      position = toB2(moveTarget_);
    }
  }
  if (hasTurn_) {
    const float delta = turnTarget_ - angle;
    if (std::fabs(delta) < 0.9f * b2_maxRotation) {
      addedSpin_ = delta / dt - body_->GetAngularVelocity();
      body_->SetAngularVelocity(delta / dt);
    } else {
      angle = turnTarget_;
    }
  }
  if (position != body_->GetPosition() || angle != body_->GetAngle()) body_->SetTransform(position, angle);
  hasMove_ = hasTurn_ = false;
  loanStep_ = dt;
  body_->SetAwake(true);
}

void RigidBody2D::afterStep() {
  if (!body_ || !body_->IsEnabled()) return;
  // The solver damped the loan along with the rest of the velocity; return the damped amount.
  if (addedVelocity_ != Vec2(0.0f)) {
    const float damping = 1.0f / (1.0f + loanStep_ * body_->GetLinearDamping());
    body_->SetLinearVelocity(body_->GetLinearVelocity() - toB2(addedVelocity_ * damping));
    addedVelocity_ = Vec2(0.0f);
  }
  if (addedSpin_ != 0.0f) {
    const float damping = 1.0f / (1.0f + loanStep_ * body_->GetAngularDamping());
    body_->SetAngularVelocity(body_->GetAngularVelocity() - addedSpin_ * damping);
    addedSpin_ = 0.0f;
  }
  if (bodyType_ == BodyType::Static) return;
  if (constraint_) holdFrozenAxes();
  // A body that has not moved since the last write leaves its object alone.
  const b2Vec2 p = body_->GetPosition();
  if (p.x == writtenPosition_.x && p.y == writtenPosition_.y && body_->GetAngle() == writtenAngle_) return;
  writeObject();
}

namespace {

// The inverse of a parent's world transform, kept while that parent does not change: siblings
// (the parts of a ragdoll under its root) write their poses one after another.
struct ParentInverse {
  std::uint32_t handle = 0, generation = 0, version = 0;
  physics_detail::FrameInverse frame;
  Quat rotation{1, 0, 0, 0};
};

const ParentInverse& inverseOf(const Object& parent) {
  static ParentInverse cached;
  if (cached.handle != parent.handleIndex() || cached.generation != parent.handleGeneration() ||
      cached.version != parent.transformVersion()) {
    cached.handle = parent.handleIndex();
    cached.generation = parent.handleGeneration();
    cached.version = parent.transformVersion();
    cached.frame = physics_detail::FrameInverse(parent.worldMatrix());
    cached.rotation = glm::inverse(parent.rotation());
  }
  return cached;
}

}  // namespace

void RigidBody2D::writeObject() {
  const b2Transform& xf = body_->GetTransform();
  Object& o = object();
  // The turn since the reference, applied on top of the reference rotation: a mirrored object
  // stays mirrored, and nothing drifts however long the body spins. The half-angle quaternion
  // comes from the body's cosine and sine, without another trip through sin and cos.
  const float c = xf.q.c * referenceCos_ + xf.q.s * referenceSin_;
  const float s = xf.q.s * referenceCos_ - xf.q.c * referenceSin_;
  Quat turn(1.0f + c, 0.0f, 0.0f, s);
  const float norm = std::sqrt(turn.w * turn.w + turn.z * turn.z);
  turn = norm > 1e-6f ? Quat(turn.w / norm, 0.0f, 0.0f, turn.z / norm) : Quat(0.0f, 0.0f, 0.0f, 1.0f);
  const Quat world = turn * referenceRotation_;
  const Vec3 position(xf.p.x, xf.p.y, worldZ_);
  if (const Object* parent = o.parent()) {
    const ParentInverse& inv = inverseOf(*parent);
    o.setLocalPose(inv.frame.toLocal(position), inv.rotation * world);
  } else {
    o.setLocalPose(position, world);
  }
  writtenPosition_ = fromB2(xf.p);
  writtenAngle_ = body_->GetAngle();
  syncedVersion_ = o.transformVersion();
  for (Collider2D* collider : childColliders_) collider->rememberTransform();
}

// --- settings ---

void RigidBody2D::setBodyType(BodyType type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (!body_) return;
  {
    QuietRebuild quiet(physics_->impl());
    body_->SetType(toB2(type));
    // Static bodies keep big outlines as chains, moving ones as solid pieces.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->refresh();
  }
  applyMass();
  applyConstraints();
}

void RigidBody2D::setSimulated(bool on) {
  simulated_ = on;
  syncEnabled();
}

void RigidBody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
  }
}

void RigidBody2D::setLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(std::max(0.0f, drag));
}

void RigidBody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(std::max(0.0f, drag));
}

void RigidBody2D::setCollisionDetection(CollisionDetection mode) {
  collisionDetection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetection::Continuous);
}

float RigidBody2D::mass() const {
  if (body_ && bodyType_ == BodyType::Dynamic) return body_->GetMass();
  return mass_;
}

void RigidBody2D::setMass(float kg) {
  mass_ = kg;
  applyMass();
}

void RigidBody2D::setUseAutoMass(bool on) {
  useAutoMass_ = on;
  applyMass();
}

Vec2 RigidBody2D::centerOfMass() const {
  if (!body_ || autoCenterOfMass_ == false) return centerOfMass_;
  const float det = glm::determinant(shape_);
  const Vec2 local = fromB2(body_->GetLocalCenter());
  return std::fabs(det) > 1e-12f ? glm::inverse(shape_) * local : local;
}

void RigidBody2D::setCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  autoCenterOfMass_ = false;
  applyMass();
}

void RigidBody2D::setAutoCenterOfMass(bool on) {
  autoCenterOfMass_ = on;
  applyMass();
}

Vec2 RigidBody2D::worldCenterOfMass() const {
  return body_ ? fromB2(body_->GetWorldCenter()) : object().position2D();
}

float RigidBody2D::inertia() const { return body_ ? body_->GetInertia() : 0.0f; }

void RigidBody2D::setConstraints(bool freezeX, bool freezeY, bool freezeRotation) {
  freezePositionX_ = freezeX;
  freezePositionY_ = freezeY;
  freezeRotation_ = freezeRotation;
  applyConstraints();
  applyMass();
}

// --- motion ---

Vec2 RigidBody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : initialVelocity_; }

void RigidBody2D::setVelocity(Vec2 v) {
  initialVelocity_ = v;
  if (body_) body_->SetLinearVelocity(toB2(v));
}

float RigidBody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : initialAngularVelocity_;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
  initialAngularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 RigidBody2D::pointVelocity(Vec2 worldPoint) const {
  return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : Vec2(0.0f);
}

Vec2 RigidBody2D::position() const { return body_ ? fromB2(body_->GetPosition()) : object().position2D(); }

float RigidBody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : object().rotationZ(); }

void RigidBody2D::setPosition(Vec2 world) {
  if (!body_) return object().setPosition(Vec3(world, object().position().z));
  body_->SetTransform(toB2(world), body_->GetAngle());
  body_->SetAwake(true);
  writeObject();
  if (constraint_) applyConstraints();
}

void RigidBody2D::setRotation(float degrees) {
  if (!body_) return object().setRotationZ(degrees);
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  body_->SetAwake(true);
  writeObject();
}

void RigidBody2D::movePosition(Vec2 world) {
  moveTarget_ = world;
  hasMove_ = true;
}

void RigidBody2D::moveRotation(float degrees) {
  turnTarget_ = degrees * kDegToRad;
  hasTurn_ = true;
}

void RigidBody2D::addForce(Vec2 force, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter(toB2(force), true);
  else body_->ApplyForceToCenter(toB2(force), true);
}

void RigidBody2D::addRelativeForce(Vec2 localForce, ForceMode mode) {
  if (!body_) return;
  addForce(fromB2(body_->GetWorldVector(toB2(localForce))), mode);
}

void RigidBody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
  else body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void RigidBody2D::addTorque(float torque, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

void RigidBody2D::addRelativeTorque(float torque, ForceMode mode) {
  addTorque(glm::determinant(shape_) < 0.0f ? -torque : torque, mode);
}

bool RigidBody2D::isSleeping() const { return body_ && !body_->IsAwake(); }

void RigidBody2D::sleep() {
  if (body_) body_->SetAwake(false);
}

void RigidBody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

void RigidBody2D::dumpState(nlohmann::json& out) const {
  out["sleeping"] = isSleeping();
}

}  // namespace rd
