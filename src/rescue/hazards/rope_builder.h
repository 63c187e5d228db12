#pragma once
// A real rope in a level: when the level starts it builds a chain of hinged segments (named "rope
// 0", "rope 1", ...) from its object to `To`. The start is pinned where it stands; the end is pinned
// too (a rope bridge) or ties to a body part of a figure, which is let go to hang on it. A knife
// takes the whole rope; a swipe parts it at the segment it crosses and the rest hangs or falls.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd::rescue {

class RopeBuilder : public Behaviour {
public:
  static void describe(TypeBuilder<RopeBuilder>& t);

  Vec2 To{0, -2};              // world units from the object, where the rope ends
  bool PinEnd = false;         // hold the end where it is (a bridge); otherwise it hangs free
  Ref<Object> Figure;          // an enemy or innocent whose part the end ties to (instead of PinEnd)
  std::string Part = "Chest";  // the end of that part's name
  float SegmentLength = 0.5f;  // world units
  float Width = 0.2f;          // world units
  float SegmentMass = 0.3f;    // kg
  int Layer = 10;              // the physics layer of the segments
  SpritePtr Look;              // drawn along each segment (1 x 0.2 units at scale 1)
  int SortingOrder = 1;

  void update() override;
  Object* rope() const { return rope_.get(); }

private:
  void build();
  bool built_ = false;
  Ref<Object> rope_;
};

}  // namespace rd::rescue
