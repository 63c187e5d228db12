#pragma once
// Ropes: a chain of small bodies joined by hinges between two points. The segments are the rope
// object's children, named "rope 0", "rope 1", ... from the start; each holds on to the one
// before it (the first to the start body, or to the world) with its first hinge joint. Cutting
// across a segment switches that hinge off, and the rope parts there.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd {

class RigidBody2D;
class Scene;

struct RopeOptions {
  float segmentLength = 0.25f;  // units; the last segment is stretched to end exactly at `to`
  float width = 0.08f;          // units
  float segmentMass = 0.05f;    // kg
  RigidBody2D* startBody = nullptr;  // null: the start hangs from the world
  RigidBody2D* endBody = nullptr;    // null: the end hangs free, unless pinEnd
  bool pinEnd = false;               // with no end body, hold the end to the world
  int layer = 0;
};

class Rope2D : public Component {
public:
  static void describe(TypeBuilder<Rope2D>& t);

  // A new rope object named "Rope" (under parent, if given) from `from` to `to`.
  static Object* build(Scene& scene, Vec2 from, Vec2 to, const RopeOptions& options = {}, Object* parent = nullptr);

  int segmentCount() const;
  Object* segment(int index) const;
  // A swipe from `from` to `to`: every segment it crosses lets go of its hinge. How many did.
  int cutAlong(Vec2 from, Vec2 to);
  // The same for every rope in the scene.
  static int cutAllAlong(Scene& scene, Vec2 from, Vec2 to);
};

}  // namespace rd
