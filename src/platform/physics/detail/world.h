#pragma once
// Inside the physics layer: the Box2D world and what the layer keeps beside it. Only files in
// src/platform/physics include this (and through it Box2D).
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/handle.h"
#include "platform/physics/collision.h"
#include "platform/physics/detail/rest_rule.h"
#include "platform/physics/physics2d.h"

namespace rd {

class Joint2D;
class RadialForceArea2D;

namespace physics_detail {

inline b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 fromB2(const b2Vec2& v) { return Vec2(v.x, v.y); }
inline Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
}

// A contact change seen during the step, delivered after it. Points and normals are stored as
// Box2D gives them: normals from a to b.
struct ContactEvent {
  enum class Kind : std::uint8_t { Begin, Stay, End };
  Kind kind = Kind::Begin;
  bool trigger = false;
  Ref<Collider2D> a, b;
  std::vector<ContactPoint2D> points;
  Vec2 velocityA{0.0f}, velocityB{0.0f};
};

// Two colliders that touch through one or more of their fixtures.
struct TouchingPair {
  Collider2D* a = nullptr;  // fixture A's collider of the contact that began it
  Collider2D* b = nullptr;
  int fixtureContacts = 0;
  bool trigger = false;
  bool suspended = false;  // its shapes are being rebuilt: not ended unless they stop touching
  bool listened = false;   // someone receives its callbacks: it gets stay events
  int eventThisStep = -1;  // index of this step's begin or stay event
};

}  // namespace physics_detail

struct Physics2D::Impl final : b2ContactFilter, b2ContactListener, b2DestructionListener {
  Impl();
  ~Impl() override;

  PhysicsSettings settings;
  b2World world;
  b2Body* ground = nullptr;  // the world's anchor for joints and constraints
  std::uint32_t layerMasks[32];

  std::vector<RigidBody2D*> bodies;
  bool bodiesAdded = false;              // since the last depth sort
  std::uint64_t sortedAtParentChanges = 0;
  std::vector<Collider2D*> staticColliders;
  std::vector<RadialForceArea2D*> forceAreas;
  std::vector<Joint2D*> breakableJoints;

  std::uint32_t nextCollisionGroup = 1;
  std::unordered_set<std::uint64_t> ignoredPairs;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> ignorePartners;

  std::unordered_map<std::uint64_t, physics_detail::TouchingPair> pairs;
  std::unordered_set<std::uint64_t> listenedPairs;  // the pairs that get stay events
  std::vector<physics_detail::ContactEvent> events;
  std::vector<std::uint64_t> pairsWithEvents;
  int suspendedPairs = 0;
  bool inStep = false;
  float lastInverseStep = 50.0f;  // 1 / the last step, for joint reaction forces
  StepTimings timings;
  physics_detail::RestRule rest;
  int quietRebuilds = 0;  // > 0 while shapes are replaced: their contacts carry on

  bool layersCollide(int a, int b) const { return (layerMasks[a & 31] >> (b & 31)) & 1u; }
  void resetLayerMatrix();
  void refilterAll();
  void refilter(const Collider2D& collider);
  // Refilters `collider` if it touches `other` now, so that their contact ends at the next step.
  void endContactWith(const Collider2D& collider, const Collider2D& other);

  template <class T>
  static void addTo(std::vector<T*>& list, T* item) {
    for (T* x : list)
      if (x == item) return;
    list.push_back(item);
  }
  template <class T>
  static void removeFrom(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) {
        list.erase(list.begin() + std::ptrdiff_t(i));
        return;
      }
  }

  void step(float dt);
  void prefetchAhead(size_t i) const;
  void sortBodiesByDepth();
  // The collider goes away: its ignore pairs and any contact pair left waiting for it.
  void forgetCollider(const Collider2D& collider);

  // --- contacts (contacts.cpp) ---
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
  using PairIterator = std::unordered_map<std::uint64_t, physics_detail::TouchingPair>::iterator;
  PairIterator erasePair(PairIterator it);
  void endSuspendedPairs();
  void collectStays();
  void deliverEvents();
  void addPoints(physics_detail::ContactEvent& event, b2Contact* contact, bool flipped) const;
};

// Replaces shapes without ending their contacts: a pair that still touches after the next step
// goes on as if nothing happened.
struct QuietRebuild {
  explicit QuietRebuild(Physics2D::Impl& impl) : impl_(impl) { ++impl_.quietRebuilds; }
  ~QuietRebuild() { --impl_.quietRebuilds; }
  QuietRebuild(const QuietRebuild&) = delete;
  QuietRebuild& operator=(const QuietRebuild&) = delete;

private:
  Physics2D::Impl& impl_;
};

}  // namespace rd
