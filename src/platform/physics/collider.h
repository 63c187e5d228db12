#pragma once
// Base of the 2D colliders. A collider's shapes belong to the nearest rigid body on its object or
// above it; without one they are static, fixed where the object is (and moved with it when code
// moves the object). Scale and mirroring of the transform are applied to the shapes.
//
// Contacts report to every component on the collider's object and on its body's object, after
// the step (see Collision2D). The object's layer picks who it may touch (Physics2D's layer matrix).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/detail/affine2.h"
#include "platform/physics/geometry/path.h"
#include "platform/physics/physics2d.h"

class b2Body;
class b2Fixture;

namespace rd {

class RigidBody2D;

// A collider's shapes in its object's local space, before the object's transform.
struct ColliderShapes {
  struct Circle {
    Vec2 centre{0.0f};
    float radius = 0.0f;
  };
  // A round-ended bar: every point within `radius` of the segment from `a` to `b` (one shape,
  // see detail/rounded_box.h).
  struct Capsule {
    Vec2 a{0.0f}, b{0.0f};
    float radius = 0.0f;
  };
  std::vector<geometry::Path> polygons;  // convex, at most 8 points
  std::vector<Circle> circles;
  std::vector<Capsule> capsules;
  std::vector<geometry::Path> loops;     // closed one-sided chains, solid on their left
  std::vector<std::pair<Vec2, Vec2>> edges;  // two-sided segments
};

class Collider2D : public Component {
public:
  struct Bounds {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
  };

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  float density() const { return density_; }
  void setDensity(float density);

  // The body the shapes belong to; null while they are static.
  RigidBody2D* attachedRigidbody() const { return attachedBody_; }
  bool overlapPoint(Vec2 worldPoint) const;
  // World bounds of the shapes; empty (min = max = the object's position) without shapes.
  Bounds bounds() const;
  Vec2 worldCenter() const;
  // Rebuilds the shapes after their settings changed (subclasses call it from their setters).
  void refresh();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // --- for the physics layer ---
  std::uint32_t colliderId() const { return id_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  b2Body* b2body() const { return body_; }
  // Finds the body to belong to again (a body appeared or went away above it).
  void reattach();
  void detach();
  // Static colliders follow code that moved their object.
  void beforeStep();
  // Child colliders of a body re-check their place on it when their own transform changed.
  void checkPlaceOnBody();
  void rememberTransform();
  // The object's layer as the contact filter last saw it.
  int cachedLayer() const { return layer_; }
  // Colliders of one group never touch each other (0: in none); Physics2D::ignoreCollisionAmong sets it.
  std::uint32_t collisionGroup() const { return group_; }
  void setCollisionGroup(std::uint32_t group) { group_ = group; }
  // The behaviours on this collider's object and its body's object that handle contact events,
  // with the contact hooks (HookFlags) they override; resolved again only when those objects'
  // component lists change.
  struct Receiver {
    Ref<Component> component;
    unsigned hooks = 0;
  };
  const std::vector<Receiver>& receivers() const;
  // The contact hooks any receiver overrides.
  unsigned contactHooks() const;
  // Called by Box2D's destruction listener when it frees our fixture.
  void fixtureGone(b2Fixture* fixture);

protected:
  template <class T>
  static void describeCollider(TypeBuilder<T>& t);
  virtual void buildShapes(ColliderShapes& out, bool staticBody) const = 0;

private:
  void attach();
  void createFixtures();
  void destroyFixtures();
  physics_detail::Affine2 placeOnBody() const;

  // --- scene data ---
  bool isTrigger_ = false;
  Vec2 offset_{0.0f};      // local units
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;  // 0 no bounce .. 1 keeps all speed
  float density_ = 1.0f;     // kg per square unit, for bodies with useAutoMass

  // --- live state ---
  static std::uint32_t newId();
  Physics2D* physics_ = nullptr;
  std::uint32_t id_ = newId();  // never reused, so pairs of ids stay unambiguous
  b2Body* body_ = nullptr;           // the attached body's, or our own static one
  RigidBody2D* attachedBody_ = nullptr;
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  physics_detail::Affine2 place_;    // collider object -> body frame, as the shapes were built
  std::uint32_t syncedVersion_ = 0;
  int layer_ = 0;
  std::uint32_t group_ = 0;
  // What receivers() last looked at: both objects' component lists and the body.
  struct ReceiverKey {
    size_t count = ~size_t(0), bodyCount = 0;
    std::uint32_t last = 0, lastGeneration = 0, bodyLast = 0, bodyLastGeneration = 0;
    const RigidBody2D* body = nullptr;
    bool operator==(const ReceiverKey&) const = default;
  };
  mutable ReceiverKey receiverKey_;
  mutable std::vector<Receiver> receivers_;
  mutable unsigned contactHooks_ = 0;
  bool warnedShapes_ = false;
};

template <class T>
void Collider2D::describeCollider(TypeBuilder<T>& t) {
  t.field("isTrigger", &Collider2D::isTrigger_);
  t.field("offset", &Collider2D::offset_);
  t.field("friction", &Collider2D::friction_);
  t.field("bounciness", &Collider2D::bounciness_);
  t.field("density", &Collider2D::density_);
}

}  // namespace rd
