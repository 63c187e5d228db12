// Point, circle and ray queries over the world, honouring layers and the trigger setting.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/rounded_box.h"
#include "platform/physics/detail/world.h"

namespace rd {

using physics_detail::colliderOf;
using physics_detail::fromB2;
using physics_detail::toB2;

namespace {

// The layer and trigger test shared by the box queries and the ray callback.
bool passes(const Collider2D& c, std::uint32_t layerMask, bool hitTriggers) {
  if (c.isTrigger() && !hitTriggers) return false;
  // The & 31 keeps the shift below the width of the mask, since a shift of 32 or more is
  // undefined. With kDefaultQueryLayers an object on layer 2 brings down the one cleared bit and
  // fails.
  return (layerMask >> (c.object().layer() & 31)) & 1u;
}

// Every fixture whose box overlaps the query box, once per collider.
class Candidates : public b2QueryCallback {
public:
  Candidates(std::uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = colliderOf(fixture);
    // A collider made of several pieces is reported once per fixture; the set lets only the first
    // report through.
    if (c && passes(*c, mask_, triggers_) && seen_.insert(c).second) found.push_back(c);
    return true;
  }
  std::vector<Collider2D*> found;

private:
  std::uint32_t mask_;
  bool triggers_;
  std::unordered_set<Collider2D*> seen_;
};

// Box2D compares the query box with the enlarged boxes of its tree, so the result can hold
// colliders that are merely near. Both callers follow it with an exact test.
std::vector<Collider2D*> inBox(const b2World& world, b2AABB box, std::uint32_t mask, bool triggers) {
  Candidates q(mask, triggers);
  world.QueryAABB(&q, box);
  return std::move(q.found);
}

bool touchesCircle(const Collider2D& c, Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set(toB2(centre), 0.0f);
  // Each child of each fixture is tested on its own (a chain has one child per edge), and the
  // first that touches settles it.
  for (const b2Fixture* f : c.fixtures()) {
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(shape, child, &circle, 0, f->GetBody()->GetTransform(), at)) return true;
  }
  // A chain loop is hollow to Box2D; a circle wholly inside it still overlaps it here.
  return c.overlapPoint(centre);
}

}  // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, std::uint32_t layerMask) const {
  // This small box only gathers candidates; the collider's own overlapPoint decides.
  const b2AABB box{toB2(point - Vec2(1e-4f)), toB2(point + Vec2(1e-4f))};
  std::vector<Collider2D*> out;
  for (Collider2D* c : inBox(impl_->world, box, layerMask, impl_->settings.queriesHitTriggers))
    if (c->overlapPoint(point)) out.push_back(c);
  return out;
}

Collider2D* Physics2D::topmost(const std::vector<Collider2D*>& colliders) {
  if (colliders.empty()) return nullptr;
  // Whatever lies nearer the camera compares as smaller, so the minimum is the topmost: z -1 beats
  // z 0, and at equal z id 12 beats id 7.
  return *std::min_element(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
    const float za = a->object().position().z, zb = b->object().position().z;
    if (za != zb) return za < zb;
    return a->colliderId() > b->colliderId();
  });
}

Collider2D* Physics2D::overlapPoint(Vec2 point, std::uint32_t layerMask) const {
  // What the player sees on top is what a tap finds.
  return topmost(overlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask) const {
  // Written this way round, the test also turns away NaN. A radius of 0 passes and is raised to
  // 1e-4 for the overlap test.
  if (!(radius >= 0.0f)) return {};
  const b2AABB box{toB2(centre - Vec2(radius)), toB2(centre + Vec2(radius))};
  std::vector<Collider2D*> out;
  for (Collider2D* c : inBox(impl_->world, box, layerMask, impl_->settings.queriesHitTriggers))
    if (touchesCircle(*c, centre, std::max(radius, 1e-4f))) out.push_back(c);
  return out;
}

namespace {

// Gathers the nearest hit of each collider along the ray.
class RayHits : public b2RayCastCallback {
public:
  RayHits(std::uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = colliderOf(fixture);
    if (!c || !passes(*c, mask_, triggers_)) return -1.0f;  // look straight through it
    RaycastHit2D& hit = nearest_[c];
    // A new map entry has no collider, so the first hit is stored whatever its fraction; a later
    // fixture of the same collider replaces it only when nearer. The distance stays 0 here because
    // the callback does not know the ray's length; raycastAll fills it in.
    if (!hit.collider || fraction < hit.fraction) hit = {c, c->attachedRigidbody(), fromB2(point), fromB2(normal), 0, fraction};
    return 1.0f;  // keep going: every collider along the ray
  }
  std::vector<RaycastHit2D> sorted() const {
    std::vector<RaycastHit2D> out;
    for (const auto& [c, hit] : nearest_) out.push_back(hit);
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
      // The map's order is unspecified, so ids decide between equal fractions and the same hits
      // come out in the same order.
      if (a.fraction != b.fraction) return a.fraction < b.fraction;
      return a.collider->colliderId() < b.collider->colliderId();
    });
    return out;
  }

private:
  std::uint32_t mask_;
  bool triggers_;
  std::unordered_map<Collider2D*, RaycastHit2D> nearest_;
};

// b2World::RayCast, but through our own shape tests, which see a capsule's round ends.
void castRay(const b2World& world, b2RayCastCallback& callback, b2Vec2 from, b2Vec2 to) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  // The broad phase calls RayCastCallback for proxies whose boxes the ray may cross and reads the
  // result as an instruction: 0 stops the ray, a positive value becomes its new limit, a negative
  // one leaves the limit alone.
  struct Visit {
    const b2BroadPhase& broadPhase;
    b2RayCastCallback& callback;
    float RayCastCallback(const b2RayCastInput& input, int proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      b2RayCastOutput output;
      // A miss hands back the current limit, so the ray goes on at the same length.
      if (!physics_detail::rayCast(*proxy->fixture, input, proxy->childIndex, output)) return input.maxFraction;
      // With p1 (0, 0), p2 (10, 0) and fraction 0.3 the point is (3, 0).
      const b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
      return callback.ReportFixture(proxy->fixture, point, output.normal, output.fraction);
    }
  } visit{broadPhase, callback};
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  broadPhase.RayCast(&visit, input);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  const bool triggers = impl_->settings.queriesHitTriggers;
  std::vector<RaycastHit2D> out;
  // Colliders the ray starts in are hit at once; a ray of no length is only that point query.
  if (impl_->settings.queriesStartInColliders || !(length > 0.0f) || !(distance > 0.0f)) {
    // No surface is crossed at the start point, so the normal of these hits simply points back
    // along the ray.
    for (Collider2D* c : overlapPointAll(origin, layerMask))
      out.push_back({c, c->attachedRigidbody(), origin, length > 0.0f ? -direction / length : Vec2(0.0f), 0.0f, 0.0f});
  }
  if (!(length > 0.0f) || !(distance > 0.0f)) return out;
  const Vec2 unit = direction / length;
  // An endless ray stops at a distance no scene reaches.
  const float reach = std::isfinite(distance) ? distance : 1e5f;
  RayHits hits(layerMask, triggers);
  castRay(impl_->world, hits, toB2(origin), toB2(origin + unit * reach));
  for (RaycastHit2D hit : hits.sorted()) {
    // A collider the ray starts in can be crossed again further on; its entry at distance 0
    // stands.
    if (std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; })) continue;
    // The fraction is of the reach, so on an endless ray 0.0002 means 20 units.
    hit.distance = hit.fraction * reach;
    hit.fraction = hit.distance / reach;
    out.push_back(hit);
  }
  return out;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const {
  // This case does not depend on queriesStartInColliders, and among several colliders it takes the
  // topmost one.
  if (!(glm::length(direction) > 0.0f) || !(distance > 0.0f)) {
    Collider2D* c = overlapPoint(origin, layerMask);
    return c ? RaycastHit2D{c, c->attachedRigidbody(), origin, Vec2(0.0f), 0.0f, 0.0f} : RaycastHit2D{};
  }
  // Colliders at the start point come first, at distance 0, and the rest follow by fraction, so
  // the front entry is the nearest.
  const std::vector<RaycastHit2D> all = raycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace rd
