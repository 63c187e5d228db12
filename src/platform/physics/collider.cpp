/*
 * Puts a collider on a Box2D body, builds its fixtures there and keeps them in step with the
 * object's transform, layer and settings. attach() picks the body, then createFixtures() takes
 * local shapes from the subclass's buildShapes(), maps them into the body's frame and adds
 * fixtures for the usable ones. A null body_ means unattached, and refresh(), reattach() and
 * detach() then return at once. place_ and syncedVersion_ hold the placement and transform version
 * last used, which beforeStep() and checkPlaceOnBody() compare to decide whether to rebuild.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/detail/rounded_box.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/geometry/convex_decompose.h"
#include "platform/physics/rigid_body.h"

namespace rd {

using physics_detail::Affine2;
using physics_detail::fromB2;
using physics_detail::splitPose;
using physics_detail::toB2;

std::uint32_t Collider2D::newId() {
  static std::uint32_t next = 1;
  return next++;
}

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() { detach(); }

void Collider2D::onDestroy() {
  detach();
  // detach() leaves physics_ set, so a collider that was disabled earlier is still forgotten here;
  // one that was never attached has a null pointer and skips this.
  if (physics_) physics_->impl().forgetCollider(*this);
}

void Collider2D::attach() {
  if (body_) return;
  physics_ = &Physics2D::of(engine());
  auto& impl = physics_->impl();
  layer_ = object().layer();
  RigidBody2D* rb = object().getComponentInParent<RigidBody2D>();
  if (rb) rb->ensureCreated();
  // If the rigid body still has no Box2D body after ensureCreated(), the collider falls back to a
  // static body of its own.
  if (rb && rb->b2body()) {
    attachedBody_ = rb;
    body_ = rb->b2body();
    rb->colliderAttached(this);
  } else {
    const physics_detail::Pose2 pose = splitPose(Affine2::ofObject(object()));
    // A default b2BodyDef is static. It takes only position and angle; scale and mirroring go into
    // the fixtures through placeOnBody().
    b2BodyDef def;
    def.position = toB2(pose.position);
    def.angle = pose.angle;
    body_ = impl.world.CreateBody(&def);
    ownsBody_ = true;
    impl.addTo(impl.staticColliders, this);
  }
  createFixtures();
  rememberTransform();
}

void Collider2D::detach() {
  if (!body_) return;
  auto& impl = physics_->impl();
  // Must run while body_ and attachedBody_ are still set: fixtures are freed through the first and
  // the mass change is reported to the second.
  destroyFixtures();
  if (ownsBody_) {
    impl.world.DestroyBody(body_);
    impl.removeFrom(impl.staticColliders, this);
  } else if (attachedBody_) {
    attachedBody_->colliderDetached(this);
  }
  body_ = nullptr;
  attachedBody_ = nullptr;
  ownsBody_ = false;
}

void Collider2D::reattach() {
  if (!body_) return;
  // During a quiet rebuild, EndContact() suspends a touching pair instead of erasing it, so shapes
  // that touch again cause no new enter event.
  QuietRebuild quiet(physics_->impl());
  detach();
  attach();
}

// Keeps the body and replaces only its fixtures. Before attachment the setters just store their
// values, which attach() picks up later.
void Collider2D::refresh() {
  if (!body_) return;
  QuietRebuild quiet(physics_->impl());
  destroyFixtures();
  createFixtures();
}

// Cancels the body's position and angle but not its scale, which a Box2D body cannot hold, so the
// scale must be baked into the shapes. An unrotated object at (3, 0) with scale 2 and its own body
// yields a plain scaling by 2: local (0.5, 0) becomes (1, 0).
Affine2 Collider2D::placeOnBody() const {
  const Affine2 world = Affine2::ofObject(object());
  const Object& owner = attachedBody_ ? attachedBody_->object() : object();
  const physics_detail::Pose2 frame = splitPose(&owner == &object() ? world : Affine2::ofObject(owner));
  return Affine2::rigid(frame.position, frame.angle).inverse() * world;
}

void Collider2D::createFixtures() {
  const bool staticBody = ownsBody_ || (attachedBody_ && attachedBody_->bodyType() == RigidBody2D::BodyType::Static);
  ColliderShapes shapes;
  buildShapes(shapes, staticBody);
  // Set before any shape is mapped, since map() and the radius scaling read it; later placement
  // checks compare against it.
  place_ = placeOnBody();
  auto map = [&](Vec2 p) { return place_.apply(p + offset_); };

  b2FixtureDef def;
  def.friction = std::max(0.0f, friction_);
  def.restitution = std::max(0.0f, bounciness_);
  // Triggers add no mass: a blast radius must not make a grenade heavy.
  def.density = isTrigger_ ? 0.0f : std::max(0.0f, density_);
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  int dropped = 0;
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    // CreateFixture() clones the shape, so the local shapes passed in may go out of scope
    // afterwards.
    fixtures_.push_back(body_->CreateFixture(&def));
  };

  for (const auto& polygon : shapes.polygons) {
    geometry::Path points;
    for (Vec2 p : polygon) points.push_back(map(p));
    // Box2D merges points closer than its slop and asserts on what is left if it is no polygon.
    points = geometry::cleanPolygon(points, b2_linearSlop);
    if (points.size() < 3 || points.size() > size_t(b2_maxPolygonVertices) || geometry::area(points) < 1e-6f ||
        !geometry::isConvex(points)) {
      ++dropped;
      continue;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) v[i] = toB2(points[i]);
    b2PolygonShape shape;
    shape.Set(v, int(points.size()));
    add(shape);
  }
  for (const auto& circle : shapes.circles) {
    // A Box2D circle cannot become an ellipse, so the larger stretch wins: radius 0.5 under scale
    // (2, 3) becomes 1.5.
    const float r = circle.radius * physics_detail::maxStretch(place_.m);
    // The negated comparison also drops a NaN radius, which would slip through a plain "too small"
    // test.
    if (!(r > b2_linearSlop * 0.5f) || !std::isfinite(r)) {
      ++dropped;
      continue;
    }
    b2CircleShape shape;
    shape.m_p = toB2(map(circle.centre));
    shape.m_radius = r;
    add(shape);
  }
  for (const auto& capsule : shapes.capsules) {
    const float r = capsule.radius * physics_detail::maxStretch(place_.m);
    const Vec2 a = map(capsule.a), b = map(capsule.b);
    if (!(r > b2_linearSlop * 0.5f) || !std::isfinite(r) || !(glm::length(b - a) > b2_linearSlop)) {
      ++dropped;
      continue;
    }
    if (physics_detail::barFitsOnePolygon(r)) {
      b2PolygonShape shape;
      physics_detail::setBar(shape, toB2(a), toB2(b), r);
      add(shape);
      continue;
    }
    // Too slim for a rounded polygon: a box between two circles.
    const Vec2 side = glm::normalize(Vec2(a.y - b.y, b.x - a.x)) * r;
    const b2Vec2 corners[4] = {toB2(a - side), toB2(b - side), toB2(b + side), toB2(a + side)};
    b2PolygonShape box;
    box.Set(corners, 4);
    add(box);
    for (Vec2 end : {a, b}) {
      b2CircleShape circle;
      circle.m_p = toB2(end);
      circle.m_radius = r;
      add(circle);
    }
  }
  for (const auto& loop : shapes.loops) {
    geometry::Path points;
    for (Vec2 p : loop) points.push_back(map(p));
    // Counter-clockwise keeps the solid side inside, also under a mirror.
    points = geometry::cleanPolygon(points, 2.0f * b2_linearSlop);
    if (points.size() < 3) {
      ++dropped;
      continue;
    }
    std::vector<b2Vec2> v;
    for (Vec2 p : points) v.push_back(toB2(p));
    b2ChainShape shape;
    shape.CreateLoop(v.data(), int(v.size()));
    add(shape);
  }
  for (const auto& [from, to] : shapes.edges) {
    const Vec2 a = map(from), b = map(to);
    if (!(glm::length(b - a) > b2_linearSlop)) {
      ++dropped;
      continue;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(toB2(a), toB2(b));
    add(shape);
  }
  // Logged once per collider, as rebuilds can repeat whenever the transform or a setting changes.
  if (dropped > 0 && !warnedShapes_) {
    warnedShapes_ = true;
    logLine("Collider on " + object().path() + ": " + std::to_string(dropped) +
            " shape part(s) too small or broken, left out");
  }
  if (attachedBody_) attachedBody_->massChanged();
}

void Collider2D::destroyFixtures() {
  // An explicit DestroyFixture() does not call the destruction listener, so fixtureGone() cannot
  // change fixtures_ during this loop.
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  const bool had = !fixtures_.empty();
  fixtures_.clear();
  if (had && attachedBody_) attachedBody_->massChanged();
}

// Covers fixtures that Box2D frees along with their body; dropping the pointer keeps
// destroyFixtures() from freeing one twice.
void Collider2D::fixtureGone(b2Fixture* fixture) {
  for (size_t i = 0; i < fixtures_.size(); ++i)
    if (fixtures_[i] == fixture) {
      fixtures_.erase(fixtures_.begin() + std::ptrdiff_t(i));
      return;
    }
}

void Collider2D::rememberTransform() { syncedVersion_ = object().transformVersion(); }

void Collider2D::beforeStep() {
  if (!ownsBody_) return;
  auto& impl = physics_->impl();
  if (object().layer() != layer_) {
    // ShouldCollide() reads this cached layer, so it must be updated before refilter().
    layer_ = object().layer();
    impl.refilter(*this);
  }
  if (object().transformVersion() == syncedVersion_) return;
  const physics_detail::Pose2 pose = splitPose(Affine2::ofObject(object()));
  // place_ is relative to the object's own pose, so moving or turning needs only SetTransform(); a
  // scale change alters it and needs new fixtures.
  if (!placeOnBody().nearlyEquals(place_)) refresh();
  body_->SetTransform(toB2(pose.position), pose.angle);
  // Whatever rested on it must notice that the ground moved.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  rememberTransform();
}

void Collider2D::checkPlaceOnBody() {
  if (object().layer() != layer_) {
    layer_ = object().layer();
    physics_->impl().refilter(*this);
  }
  // On the body's own object the shapes move with the body; scale changes come through the body.
  if (!attachedBody_ || &attachedBody_->object() == &object()) return;
  if (object().transformVersion() == syncedVersion_) return;
  rememberTransform();
  // A new version may only mean that the whole body moved; the relative placement then stays
  // nearly equal and the fixtures are kept.
  if (!placeOnBody().nearlyEquals(place_)) refresh();
}

// Caches the list behind a cheap key: the body, plus each object's component count and the index
// and generation of its last component's handle. The generation tells a new component in a reused
// slot from the old one.
const std::vector<Collider2D::Receiver>& Collider2D::receivers() const {
  ReceiverKey key;
  const auto& own = object().components();
  key.count = own.size();
  if (!own.empty()) {
    key.last = own.back()->handleIndex();
    key.lastGeneration = own.back()->handleGeneration();
  }
  const Object* bodyObject = attachedBody_ ? &attachedBody_->object() : nullptr;
  // With the body on this same object, its components are already covered; clearing the pointer
  // keeps them from being listed twice.
  if (bodyObject == &object()) bodyObject = nullptr;
  key.body = attachedBody_;
  if (bodyObject) {
    const auto& theirs = bodyObject->components();
    key.bodyCount = theirs.size();
    if (!theirs.empty()) {
      key.bodyLast = theirs.back()->handleIndex();
      key.bodyLastGeneration = theirs.back()->handleGeneration();
    }
  }
  // A fresh key has count ~0, which no real list reaches, so the first call resolves the
  // receivers.
  if (key == receiverKey_) return receivers_;
  receiverKey_ = key;
  receivers_.clear();
  contactHooks_ = 0;
  for (const Object* o : std::initializer_list<const Object*>{&object(), bodyObject}) {
    if (!o) continue;
    for (const auto& c : o->components()) {
      if (!dynamic_cast<const Behaviour*>(c.get())) continue;
      const TypeInfo* info = Registry::global().find(*c);
      // A type without registry info counts as overriding every hook, so its callbacks are not
      // missed.
      const unsigned hooks = (info ? info->hooks : kHookAll) & kHookContacts;
      if (hooks == 0) continue;
      receivers_.push_back({Ref<Component>(c.get()), hooks});
      contactHooks_ |= hooks;
    }
  }
  return receivers_;
}

unsigned Collider2D::contactHooks() const {
  // Called for its side effect: it brings contactHooks_ up to date when the component lists
  // changed.
  receivers();
  return contactHooks_;
}

// --- settings ---

void Collider2D::setTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  // Needs a rebuild because the fixture's density depends on the flag as well as its sensor state.
  refresh();
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  refresh();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  // Changed in place without a rebuild; contacts that already exist keep the friction mixed when
  // they were created.
  for (b2Fixture* f : fixtures_) f->SetFriction(std::max(0.0f, friction));
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(std::max(0.0f, bounciness));
}

void Collider2D::setDensity(float density) {
  density_ = density;
  // Trigger fixtures stay at density 0; the stored value takes effect when setTrigger(false)
  // rebuilds them.
  if (isTrigger_) return;
  for (b2Fixture* f : fixtures_) f->SetDensity(std::max(0.0f, density));
  // SetDensity() alone does not update the Box2D body's mass, so the rigid body has to be told.
  if (attachedBody_) attachedBody_->massChanged();
}

// --- questions ---

namespace {

// Expects the point in the body's frame, where the chain keeps its vertices. CreateLoop() repeats
// the first point at the end, so a square has 5.
bool insideLoop(const b2ChainShape& chain, b2Vec2 local) {
  geometry::Path loop;
  for (int i = 0; i < chain.m_count; ++i) loop.push_back(fromB2(chain.m_vertices[i]));
  return geometry::contains(loop, fromB2(local));
}

}  // namespace

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  for (const b2Fixture* f : fixtures_) {
    if (f->GetType() == b2Shape::e_chain) {
      // A loop is only its edges to Box2D; what it encloses counts as inside here.
      if (insideLoop(*static_cast<const b2ChainShape*>(f->GetShape()), f->GetBody()->GetLocalPoint(toB2(worldPoint))))
        return true;
      continue;
    }
    if (physics_detail::contains(*f, toB2(worldPoint))) return true;
  }
  return false;
}

Collider2D::Bounds Collider2D::bounds() const {
  if (fixtures_.empty()) {
    const Vec2 p = object().position2D();
    return {p, p};
  }
  // Starts inside out, so the first box replaces both corners.
  Bounds out{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    // A chain has one child per edge, and ComputeAABB() measures a single child, so each must be
    // merged in.
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB box;
      shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
      out.min = glm::min(out.min, fromB2(box.lowerBound));
      out.max = glm::max(out.max, fromB2(box.upperBound));
    }
  }
  return out;
}

// The middle of the bounding box, not the centre of mass: a triangle (0, 0), (2, 0), (0, 2) gives
// (1, 1).
Vec2 Collider2D::worldCenter() const {
  const Bounds b = bounds();
  return (b.min + b.max) * 0.5f;
}

}  // namespace rd
