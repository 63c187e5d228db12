#pragma once
// The 2D physics of the running scene: one world stepped at the engine's fixed step, its settings
// (gravity, continuous collision, which layers collide), pairs of colliders that ignore each other,
// queries, and the contact callbacks delivered after each step.
//
// Scene data sets it under "settings": {"physics": {...}}:
//   "gravity": [0, -9.81]                 world units per second squared
//   "continuous": true                    continuous collision for the whole world (see below)
//   "ignoreLayerCollisions": [[9, 14]]    layer pairs that never touch
// Continuous collision is one switch for the whole world; it is dear in crowded scenes, so the
// sandbox turns it off and scenes with fast small projectiles keep it and mark those bodies as
// continuous (RigidBody2D::CollisionDetection::Continuous).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "platform/core/module.h"

namespace rd {

class Collider2D;
class Engine;
class RigidBody2D;

constexpr std::uint32_t kAllLayers = 0xffffffffu;
// Every layer but 2, which queries skip ("Ignore Raycast").
constexpr std::uint32_t kDefaultQueryLayers = ~(1u << 2);

// When still bodies are put to sleep beyond Box2D's own rule: a touching group whose every body
// has moved slower than `speed` and `spin` for `seconds`.
struct RestSettings {
  float speed = 0.0f;  // units per second; 0 leaves sleep to Box2D alone
  float spin = 0.0f;   // degrees per second
  float seconds = 1.0f;
  bool on() const { return speed > 0.0f; }
};

struct PhysicsSettings {
  Vec2 gravity{0.0f, -9.81f};
  bool continuous = true;
  int velocityIterations = 8;
  int positionIterations = 8;
  bool queriesHitTriggers = true;       // point, circle and ray queries also find triggers
  bool queriesStartInColliders = true;  // a ray that starts inside a collider hits it at distance 0
  RestSettings rest;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  RigidBody2D* rigidbody = nullptr;
  Vec2 point{0.0f};
  Vec2 normal{0.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

// Where the last step's time went, for benchmarks and the frame-rate overlay.
struct StepTimings {
  double worldStep = 0.0;  // seconds inside Box2D's step
  double total = 0.0;      // seconds of the whole step: syncing bodies, Box2D, callbacks
  double worldStepSum = 0.0;  // seconds inside Box2D over every step so far
  int contactCallbacks = 0;   // calls of our contact filter and listener Box2D made in the last step
};

class Physics2D : public Module {
public:
  Physics2D();
  ~Physics2D() override;

  // The engine's physics; added to the engine the first time anything asks for it.
  static Physics2D& of(Engine& engine);

  const PhysicsSettings& settings() const;
  void setGravity(Vec2 gravity);
  void setContinuous(bool on);
  void setQueriesHitTriggers(bool on);
  void setRest(RestSettings rest);

  // --- which colliders touch ---
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool getIgnoreLayerCollision(int layerA, int layerB) const;
  // From now on the two never touch and never report (or again do, with ignore = false).
  // A contact they have now ends at the next step.
  void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool isIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
  // Every pair among `colliders` never touches and never reports, from now on (a ragdoll's own
  // parts): they share one collision group, which the contact filter checks without looking up
  // pairs. A collider already in another group is paired one by one instead. Contacts they have
  // now end at the next step.
  void ignoreCollisionAmong(const std::vector<Collider2D*>& colliders);

  // --- queries; each honours the layer mask and the layer of the collider's object ---
  // The collider under a point; among several the one nearest the camera (lowest z), then the newest.
  Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultQueryLayers) const;
  std::vector<Collider2D*> overlapPointAll(Vec2 point, std::uint32_t layerMask = kDefaultQueryLayers) const;
  std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius,
                                            std::uint32_t layerMask = kDefaultQueryLayers) const;
  // What the player sees on top among `colliders`: nearest the camera (lowest z), then the newest.
  static Collider2D* topmost(const std::vector<Collider2D*>& colliders);
  // The nearest hit along the ray; a zero direction or distance is a point query.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       std::uint32_t layerMask = kDefaultQueryLayers) const;
  // Every hit, nearest first, one per collider.
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       std::uint32_t layerMask = kDefaultQueryLayers) const;

  // One step of the world: physics-step work of the bodies, the world step, then the contact
  // callbacks. The engine calls it through physicsStep; tests may call it directly.
  void step(float dt);
  const StepTimings& lastStepTimings() const;
  // Moving bodies, and how many of them Box2D has not put to sleep.
  int movingBodyCount() const;
  int awakeBodyCount() const;
  // Every rigid body the world holds now, parents before their children after each step.
  const std::vector<RigidBody2D*>& bodies() const;

  // --- Module ---
  void sceneLoaded(Engine& engine, const nlohmann::json& settings) override;
  void physicsStep(Engine& engine, float dt) override;
  void shutdown(Engine& engine) override;

  // The layer's internals, for the physics components only.
  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rd
