#pragma once
// Breaking things: an impact reporter that tells who hit an object and how hard, and a fracturer
// that splits a body into Voronoi fragments, each its own body with a polygon collider.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/physics/geometry/path.h"

namespace rd {

// Raises onImpact when a collision begins at least minImpactSpeed fast, and keeps who it was.
class ImpactReporter2D : public Behaviour {
public:
  static void describe(TypeBuilder<ImpactReporter2D>& t);

  Event onImpact;
  void setMinImpactSpeed(float unitsPerSecond) { minImpactSpeed_ = unitsPerSecond; }
  Object* lastHitBy() const { return lastHitBy_.get(); }
  float lastImpactSpeed() const { return lastImpactSpeed_; }
  Vec2 lastImpactPoint() const { return lastImpactPoint_; }

  void onCollisionEnter(const Collision2D& collision) override;

private:
  float minImpactSpeed_ = 1.0f;  // units per second of relative speed
  Ref<Object> lastHitBy_;
  float lastImpactSpeed_ = 0.0f;
  Vec2 lastImpactPoint_{0.0f};
};

// Splits its object into `pieces` fragments along Voronoi cells of its outline (its polygon,
// box or circle collider, or else its sprite's outline). Each fragment is a new object beside the
// original, with a polygon collider, a body of its share of the mass and the velocity the
// original had at that place; the original goes.
class Fracturer2D : public Component {
public:
  static void describe(TypeBuilder<Fracturer2D>& t);

  // Called for every fragment so that the render layer can give it its piece of the sprite.
  using FragmentSprite =
      std::function<void(const Object& original, Object& fragment, const std::vector<geometry::Path>& localPieces)>;
  static void setFragmentSpriteHook(FragmentSprite hook);

  // Splits now; the fragments, or none (with one log line) when there is no outline to split.
  std::vector<Object*> fracture();

private:
  std::vector<geometry::Path> outline() const;

  int pieces_ = 6;
  int seed_ = 0;  // 0: a new pattern every time
};

}  // namespace rd
