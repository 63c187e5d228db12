/*
 * Reports hard hits and breaks objects into rigid pieces. fracture() takes local outlines from a
 * collider or the sprite, cuts each into Voronoi cells, and makes one sibling object per fragment
 * with its share of the mass, then destroys the original. When there is nothing to cut it logs,
 * returns an empty list and leaves the original as it was. ImpactReporter2D works on its own and
 * does not start a fracture.
 */
#include "platform/physics/fracture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/geometry/voronoi_fracture.h"
#include "platform/physics/outline_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"

namespace rd {

void ImpactReporter2D::describe(TypeBuilder<ImpactReporter2D>& t) {
  t.field("minImpactSpeed", &ImpactReporter2D::minImpactSpeed_);
  t.field("onImpact", &ImpactReporter2D::onImpact);
}

void ImpactReporter2D::onCollisionEnter(const Collision2D& collision) {
  const float speed = glm::length(collision.relativeVelocity);
  if (speed < minImpactSpeed_) return;
  // The hit is stored before onImpact fires, so its listeners can read it. Without contact points
  // the object's own position stands in.
  lastHitBy_ = collision.object;
  lastImpactSpeed_ = speed;
  lastImpactPoint_ = collision.contacts.empty() ? object().position2D() : collision.contacts[0].point;
  onImpact.invoke();
}

namespace {
// A function-local static is built on first use, so the hook can be set during static
// initialisation; all fracturers share it.
Fracturer2D::FragmentSprite& spriteHook() {
  static Fracturer2D::FragmentSprite hook;
  return hook;
}
}  // namespace

void Fracturer2D::setFragmentSpriteHook(FragmentSprite hook) { spriteHook() = std::move(hook); }

void Fracturer2D::describe(TypeBuilder<Fracturer2D>& t) {
  t.field("pieces", &Fracturer2D::pieces_);
  t.field("seed", &Fracturer2D::seed_);
}

// The first source found wins: polygon, box, circle, then sprite pixels. A polygon collider
// without paths falls through to the next.
std::vector<geometry::Path> Fracturer2D::outline() const {
  if (auto* polygon = object().getComponent<PolygonCollider2D>(); polygon && polygon->pathCount() > 0) {
    std::vector<geometry::Path> out;
    for (const auto& p : polygon->paths()) {
      geometry::Path moved = p;
      for (Vec2& v : moved) v += polygon->offset();
      out.push_back(std::move(moved));
    }
    return out;
  }
  if (auto* box = object().getComponent<BoxCollider2D>()) {
    const Vec2 h = box->size() * 0.5f, o = box->offset();
    return {{o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)}};
  }
  if (auto* circle = object().getComponent<CircleCollider2D>()) {
    geometry::Path disc;
    // The 16 corners lie on the circle, so a radius of 1 encloses about 3.06 instead of 3.14.
    for (int i = 0; i < 16; ++i) {
      const float a = 6.2831853f * float(i) / 16.0f;
      disc.push_back(circle->offset() + circle->radius() * Vec2(std::cos(a), std::sin(a)));
    }
    return {disc};
  }
  if (auto pixels = spritePixelsOf(object())) return outlineFromPixels(*pixels);
  return {};
}

std::vector<Object*> Fracturer2D::fracture() {
  Object& original = object();
  const std::vector<geometry::Path> paths = outline();
  if (paths.empty()) {
    logLine("Fracture of " + original.path() + ": no collider or sprite outline to split");
    return {};
  }
  // A non-zero seed_ repeats the same cut; 0 draws a new one for each call.
  const std::uint32_t seed = seed_ != 0 ? std::uint32_t(seed_) : std::uint32_t(Random::range(1, 1 << 30));
  std::vector<geometry::Fragment> fragments;
  float total = 0.0f;
  for (size_t i = 0; i < paths.size(); ++i) {
    // pieces_ applies per path: two paths with pieces_ at 8 ask for 8 from each. Adding the index
    // gives each path its own seed.
    for (auto& f : geometry::voronoiFracture(paths[i], std::max(1, pieces_), seed + std::uint32_t(i))) {
      total += f.area;
      fragments.push_back(std::move(f));
    }
  }
  // Written as a negation so that a NaN total also stops here, before the mass is divided by it.
  if (fragments.empty() || !(total > 0.0f)) {
    logLine("Fracture of " + original.path() + ": its outline encloses no area");
    return {};
  }
  RigidBody2D* body = original.getComponent<RigidBody2D>();
  // Without a body the total area serves as mass, so each piece weighs its own area. With mass 10
  // and areas 1 and 3, the pieces get 2.5 and 7.5.
  const float mass = body ? body->mass() : total;
  // The old shapes go at once, so the fragments do not start inside them.
  for (Collider2D* c : original.getComponentsInChildren<Collider2D>(true)) c->setEnabled(false);

  std::vector<Object*> out;
  Scene& scene = original.scene();
  for (size_t i = 0; i < fragments.size(); ++i) {
    const geometry::Fragment& f = fragments[i];
    Object* piece = scene.createObject(original.name() + " fragment " + std::to_string(i), original.parent());
    piece->setTag(original.tag());
    piece->setLayer(original.layer());
    piece->setLocalScale(original.localScale());
    piece->setRotation(original.rotation());
    piece->setPosition(original.transformPoint(Vec3(f.centroid, 0.0f)));
    std::vector<geometry::Path> local = f.pieces;
    // The piece's origin sits at the centroid, so its points are made relative to it: with
    // centroid (2, 1), the point (3, 1) becomes (1, 0).
    for (auto& p : local)
      for (Vec2& v : p) v -= f.centroid;
    auto* rb = piece->addComponent<RigidBody2D>();
    rb->setMass(mass * f.area / total);
    if (body) {
      // Needs the position set above: a spinning body moves at a different velocity at each
      // piece's place.
      rb->setVelocity(body->pointVelocity(piece->position2D()));
      rb->setAngularVelocity(body->angularVelocity());
    }
    piece->addComponent<PolygonCollider2D>()->setPaths(local);
    if (spriteHook()) spriteHook()(original, *piece, local);
    out.push_back(piece);
  }
  // Comes last because the loop and the sprite hook still read the original.
  scene.destroy(&original);
  return out;
}

}  // namespace rd
