/*
 * Runs the Box2D world for an engine and keeps the rules on which colliders may meet. A step
 * prepares the bodies, advances the world, lets the bodies take over the result, checks breakable
 * joints and delivers events last. Impl is also the world's contact filter and listener, so layer
 * masks and ignored pairs work when Box2D asks about a pair; contacts that exist already must be
 * refiltered to be asked about again. Loading a scene puts the settings back to their defaults
 * before applying its own.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/joint.h"
#include "platform/physics/radial_force_area.h"
#include "platform/physics/rigid_body.h"

namespace rd {

using physics_detail::toB2;

// The world is built from settings.gravity, so settings must be declared before world in the
// class.
Physics2D::Impl::Impl() : world(toB2(settings.gravity)) {
  world.SetContactFilter(this);
  world.SetContactListener(this);
  world.SetDestructionListener(this);
  world.SetContinuousPhysics(settings.continuous);
  b2BodyDef def;
  // A static body without fixtures, at the origin and unturned; joints without a connected body
  // hang on it.
  ground = world.CreateBody(&def);
  resetLayerMatrix();
}

Physics2D::Impl::~Impl() = default;

void Physics2D::Impl::resetLayerMatrix() {
  for (auto& m : layerMasks) m = kAllLayers;
}

// Marks the collider's contacts to be filtered again in the next step and touches its broad-phase
// proxies, so that pairs turned away earlier can form too.
void Physics2D::Impl::refilter(const Collider2D& collider) {
  for (b2Fixture* f : collider.fixtures()) f->Refilter();
}

namespace {

// Whether `collider` has a contact now with a collider for which `isOther` holds.
template <class Pred>
bool hasContactWith(const Collider2D& collider, Pred isOther) {
  if (!collider.b2body()) return false;
  for (b2ContactEdge* e = collider.b2body()->GetContactList(); e; e = e->next) {
    const Collider2D* x = physics_detail::colliderOf(e->contact->GetFixtureA());
    const Collider2D* y = physics_detail::colliderOf(e->contact->GetFixtureB());
    // The collider may be either side of the contact. Its body can carry other colliders as well,
    // and a contact of one of those gives null here.
    const Collider2D* other = x == &collider ? y : y == &collider ? x : nullptr;
    if (other && isOther(*other)) return true;
  }
  return false;
}

}  // namespace

void Physics2D::Impl::endContactWith(const Collider2D& a, const Collider2D& b) {
  // Refiltering costs a broad-phase touch, so only when they touch now (a ragdoll ignores its
  // own pairs before they ever meet).
  if (hasContactWith(a, [&b](const Collider2D& other) { return &other == &b; })) refilter(a);
}

void Physics2D::Impl::refilterAll() {
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Drops what is remembered about a collider. The partner lists tell which pairs name it, so the
// ignored pairs need no full scan, and its id is taken out of each partner's list as well.
void Physics2D::Impl::forgetCollider(const Collider2D& collider) {
  const std::uint32_t id = collider.colliderId();
  if (auto it = ignorePartners.find(id); it != ignorePartners.end()) {
    for (std::uint32_t other : it->second) {
      ignoredPairs.erase(physics_detail::pairKey(id, other));
      auto& back = ignorePartners[other];
      back.erase(std::remove(back.begin(), back.end(), id), back.end());
    }
    ignorePartners.erase(it);
  }
  if (suspendedPairs == 0) return;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->second.a == &collider || it->second.b == &collider) {
      // The count must match the suspended entries, because the early return above relies on it.
      if (it->second.suspended) --suspendedPairs;
      // The erase returns the next entry, so only the other branch advances the iterator.
      it = erasePair(it);
    } else {
      ++it;
    }
  }
}

void Physics2D::Impl::sortBodiesByDepth() {
  // Parents write their pose before their children, whose world pose hangs on it. The order only
  // changes when a body comes or an object changes its parent.
  if (!bodiesAdded && sortedAtParentChanges == Object::parentChanges()) return;
  bodiesAdded = false;
  sortedAtParentChanges = Object::parentChanges();
  // A linear check comes before the sort: depths 0, 1, 1, 2 pass, while 0, 2, 1 stops at the last
  // and sorts.
  int previous = 0;
  bool sorted = true;
  for (RigidBody2D* b : bodies) {
    const int depth = b->hierarchyDepth();
    if (depth < previous) {
      sorted = false;
      break;
    }
    previous = depth;
  }
  if (sorted) return;
  // Stable, so bodies of equal depth keep their order among themselves.
  std::stable_sort(bodies.begin(), bodies.end(),
                   [](RigidBody2D* x, RigidBody2D* y) { return x->hierarchyDepth() < y->hierarchyDepth(); });
}

// The bodies' objects lie all over the heap and each step reads and writes every one of them: ask
// for a few bodies ahead so that the memory is there when they come.
void Physics2D::Impl::prefetchAhead(size_t i) const {
  // A prefetch is a hint and changes no result. At i = 0 it asks for body 6; for the last six
  // bodies there is nothing left to ask for.
  constexpr size_t kAhead = 6;
  if (i + kAhead >= bodies.size()) return;
  const RigidBody2D* next = bodies[i + kAhead];
  // The object's transform fields span its first two cache lines.
  const char* object = reinterpret_cast<const char*>(&next->object());
  __builtin_prefetch(object, 1);
  __builtin_prefetch(object + 64, 1);
  __builtin_prefetch(next->b2body());
}

void Physics2D::Impl::step(float dt) {
  // Written this way round so that NaN is turned away along with zero and negative steps; 1 / dt
  // below needs a positive dt.
  if (!(dt > 0.0f)) return;
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  sortBodiesByDepth();
  // An index with the size read each round stays valid if a call makes the vector grow, where an
  // iterator might not.
  for (size_t i = 0; i < bodies.size(); ++i) {
    prefetchAhead(i);
    bodies[i]->beforeStep(dt);
  }
  for (size_t i = 0; i < staticColliders.size(); ++i) staticColliders[i]->beforeStep();
  for (size_t i = 0; i < forceAreas.size(); ++i) forceAreas[i]->applyForces();

  // Box2D locks the world during Step and calls the contact listener from inside it; bodies and
  // joints cannot be made or destroyed until it returns.
  inStep = true;
  timings.contactCallbacks = 0;
  const auto worldBegin = Clock::now();
  world.Step(dt, settings.velocityIterations, settings.positionIterations);
  timings.worldStep = std::chrono::duration<double>(Clock::now() - worldBegin).count();
  timings.worldStepSum += timings.worldStep;
  inStep = false;

  // Runs in the depth order set up above, so a parent's pose is in place before its children work
  // theirs out.
  for (size_t i = 0; i < bodies.size(); ++i) {
    prefetchAhead(i);
    bodies[i]->afterStep();
  }
  rest.afterStep(world, settings.rest, dt);
  // Box2D turns joint impulses into forces with this factor, 50 for a dt of 0.02. It is kept so
  // that reactionForce and reactionTorque can be asked between steps.
  lastInverseStep = 1.0f / dt;
  // Goes through a copy, because a joint that breaks takes itself out of breakableJoints during
  // the loop.
  for (Joint2D* j : std::vector<Joint2D*>(breakableJoints)) j->checkBreak(lastInverseStep);
  endSuspendedPairs();
  collectStays();
  // Comes after the world is unlocked and the bodies have run afterStep, so whoever receives an
  // event sees the outcome of this step.
  deliverEvents();
  timings.total = std::chrono::duration<double>(Clock::now() - begin).count();
}

// --- Physics2D ---

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;

// Makes the module on first request, so a joint that joins is enough to bring physics into an
// engine. Ownership moves into the engine, hence the second lookup.
Physics2D& Physics2D::of(Engine& engine) {
  if (auto* p = engine.module<Physics2D>()) return *p;
  engine.addModule(std::make_unique<Physics2D>());
  return *engine.module<Physics2D>();
}

const PhysicsSettings& Physics2D::settings() const { return impl_->settings; }

void Physics2D::setGravity(Vec2 gravity) {
  impl_->settings.gravity = gravity;
  impl_->world.SetGravity(toB2(gravity));
}

void Physics2D::setContinuous(bool on) {
  impl_->settings.continuous = on;
  impl_->world.SetContinuousPhysics(on);
}

void Physics2D::setQueriesHitTriggers(bool on) { impl_->settings.queriesHitTriggers = on; }

void Physics2D::setRest(RestSettings rest) {
  impl_->settings.rest = rest;
  // Rest progress gathered under the old limits must not count towards the new ones.
  impl_->rest.clear();
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    logLine("Physics: layer collision " + std::to_string(layerA) + "/" + std::to_string(layerB) +
            " ignored: layers are 0 to 31");
    return;
  }
  // Bit b of layerMasks[a] says whether the two layers collide, and both rows change together to
  // keep the matrix symmetric. Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
  const std::uint32_t a = 1u << layerA, b = 1u << layerB;
  if (ignore) {
    impl_->layerMasks[layerA] &= ~b;
    impl_->layerMasks[layerB] &= ~a;
  } else {
    impl_->layerMasks[layerA] |= b;
    impl_->layerMasks[layerB] |= a;
  }
  // Changing the masks alone leaves present contacts as they are; refiltering makes Box2D ask
  // again.
  impl_->refilterAll();
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) const {
  // Layers out of range report false instead of reading past the masks.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return !impl_->layersCollide(layerA, layerB);
}

void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  if (&a == &b) return;
  const std::uint64_t key = physics_detail::pairKey(a.colliderId(), b.colliderId());
  // Colliders sharing a nonzero group are kept apart by the group alone and need no entry as a
  // pair; 0 means no group.
  const bool grouped = a.collisionGroup() != 0 && a.collisionGroup() == b.collisionGroup();
  if (ignore) {
    // The insert fails for a pair already ignored, so each id enters a partner list once and
    // repeated calls do no further work.
    if (grouped || !impl_->ignoredPairs.insert(key).second) return;
    impl_->ignorePartners[a.colliderId()].push_back(b.colliderId());
    impl_->ignorePartners[b.colliderId()].push_back(a.colliderId());
    return impl_->endContactWith(a, b);
  }
  if (grouped) {
    logLine("Physics: " + a.object().path() + " and " + b.object().path() +
            " are parts of one whole that never touches itself; they stay apart");
    return;
  }
  // The pair was not ignored, so there is nothing to undo and no refilter to pay for.
  if (impl_->ignoredPairs.erase(key) == 0) return;
  auto drop = [&](std::uint32_t from, std::uint32_t id) {
    auto& list = impl_->ignorePartners[from];
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
  };
  drop(a.colliderId(), b.colliderId());
  drop(b.colliderId(), a.colliderId());
  impl_->refilter(a);  // lets the broad phase pair them again
}

bool Physics2D::isIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
  if (a.collisionGroup() != 0 && a.collisionGroup() == b.collisionGroup()) return true;
  return impl_->ignoredPairs.count(physics_detail::pairKey(a.colliderId(), b.colliderId())) > 0;
}

// Marks the colliders with one shared group number instead of storing each pair: 20 colliders
// would otherwise need 190 entries. A collider holds one group at a time, so those that already
// have one are handled pair by pair.
void Physics2D::ignoreCollisionAmong(const std::vector<Collider2D*>& colliders) {
  if (colliders.size() < 2) return;
  const std::uint32_t group = impl_->nextCollisionGroup++;
  std::vector<Collider2D*> grouped, elsewhere;
  for (Collider2D* c : colliders) {
    // Skips null entries, and repeats of a collider that this call has already put in the group.
    if (!c || c->collisionGroup() == group) continue;
    if (c->collisionGroup() == 0) {
      c->setCollisionGroup(group);
      grouped.push_back(c);
    } else {
      elsewhere.push_back(c);
    }
  }
  // These keep their earlier group. Two that share it are turned back inside ignoreCollision, as
  // are pairs met a second time from the other side.
  for (Collider2D* c : elsewhere)
    for (Collider2D* other : colliders)
      if (other && other != c) ignoreCollision(*c, *other);
  // New contacts are turned away by the filter; one the group has now ends at the next step.
  for (Collider2D* c : grouped)
    if (hasContactWith(*c, [group](const Collider2D& other) { return other.collisionGroup() == group; }))
      impl_->refilter(*c);
}

void Physics2D::step(float dt) { impl_->step(dt); }

const StepTimings& Physics2D::lastStepTimings() const { return impl_->timings; }

int Physics2D::movingBodyCount() const {
  int n = 0;
  // The comparison adds 1 or 0; the ground is static and so is not counted.
  for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) n += b->GetType() != b2_staticBody;
  return n;
}

int Physics2D::awakeBodyCount() const {
  int n = 0;
  for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) n += b->GetType() != b2_staticBody && b->IsAwake();
  return n;
}

const std::vector<RigidBody2D*>& Physics2D::bodies() const { return impl_->bodies; }

void Physics2D::physicsStep(Engine&, float dt) { impl_->step(dt); }

// Starts from the defaults so that nothing set for the previous scene carries over, then applies
// the scene's "physics" object key by key. Without that object the defaults stay.
void Physics2D::sceneLoaded(Engine&, const nlohmann::json& settings) {
  PhysicsSettings defaults;
  setGravity(defaults.gravity);
  setContinuous(defaults.continuous);
  impl_->settings.queriesHitTriggers = defaults.queriesHitTriggers;
  setRest(defaults.rest);
  impl_->resetLayerMatrix();
  impl_->refilterAll();
  if (!settings.is_object() || !settings.contains("physics")) return;
  const nlohmann::json& p = settings["physics"];
  // Bad values are reported and skipped; the rest of the settings still apply.
  auto bad = [](const std::string& what) { logLine("Scene settings: physics." + what); };
  if (!p.is_object()) return logLine("Scene settings: physics must be an object; the defaults hold");
  for (auto it = p.begin(); it != p.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    if (key == "gravity") {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        bad("gravity must be [x, y]");
        continue;
      }
      setGravity(Vec2(v[0].get<float>(), v[1].get<float>()));
    } else if (key == "continuous") {
      if (!v.is_boolean()) {
        bad("continuous must be true or false");
        continue;
      }
      setContinuous(v.get<bool>());
    } else if (key == "queriesHitTriggers") {
      if (!v.is_boolean()) {
        bad("queriesHitTriggers must be true or false");
        continue;
      }
      setQueriesHitTriggers(v.get<bool>());
    } else if (key == "rest") {
      // The contains checks must come first, since reading a missing key of a const json object is
      // undefined. "seconds" may be left out and then counts as 1, both here and in the call
      // below.
      if (!v.is_object() || !v.contains("speed") || !v.contains("spin") || !v["speed"].is_number() ||
          !v["spin"].is_number() || (v.contains("seconds") && !v["seconds"].is_number()) ||
          v["speed"].get<float>() < 0.0f || v["spin"].get<float>() < 0.0f || v.value("seconds", 1.0f) <= 0.0f) {
        bad("rest must be {\"speed\": units/s >= 0, \"spin\": degrees/s >= 0, \"seconds\": > 0}");
        continue;
      }
      setRest({v["speed"].get<float>(), v["spin"].get<float>(), v.value("seconds", 1.0f)});
    } else if (key == "ignoreLayerCollisions") {
      if (!v.is_array()) {
        bad("ignoreLayerCollisions must be a list of [layer, layer] pairs");
        continue;
      }
      for (const auto& pair : v) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
          bad("ignoreLayerCollisions entry " + pair.dump() + " is not a [layer, layer] pair");
          continue;
        }
        // The 0 to 31 range is checked in there, so a pair such as [3, 40] is logged and changes
        // nothing.
        ignoreLayerCollision(pair[0].get<int>(), pair[1].get<int>());
      }
    } else {
      bad(key + " is not a physics setting");
    }
  }
}

// Nothing to do at this point: the world belongs to impl_ and goes when the module is destroyed.
void Physics2D::shutdown(Engine&) {}

}  // namespace rd
