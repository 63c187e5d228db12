/*
 * Builds a physical rope once and dresses it with sprites. The end point comes from To unless the
 * figure's named part is found, in which case the rope runs to that part and ties to it. Rope2D
 * makes the chain, each segment then gets a child sprite, and the figure is released last.
 */
#include "rescue/hazards/rope_builder.h"

#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/behaviour_kit.h"
#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rope.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/hits.h"
#include "rescue/ragdoll/ragdoll_body.h"

namespace rd::rescue {
namespace {
constexpr float kLookWidth = 0.2f;  // units, the rope sprite's height at scale 1

// Gives the first rigid body whose object name ends in the suffix, or null; an empty suffix
// matches the first body.
RigidBody2D* partOf(Object& figure, const std::string& suffix) {
  for (RigidBody2D* body : figure.getComponentsInChildren<RigidBody2D>()) {
    const std::string& name = body->object().name();
    // The size test comes first because the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return body;
  }
  return nullptr;
}
}  // namespace

void RopeBuilder::describe(TypeBuilder<RopeBuilder>& t) {
  t.field("To", &RopeBuilder::To)
      .field("PinEnd", &RopeBuilder::PinEnd)
      .field("Figure", &RopeBuilder::Figure)
      .field("Part", &RopeBuilder::Part)
      .field("SegmentLength", &RopeBuilder::SegmentLength)
      .field("Width", &RopeBuilder::Width)
      .field("SegmentMass", &RopeBuilder::SegmentMass)
      .field("Layer", &RopeBuilder::Layer)
      .field("Look", &RopeBuilder::Look)
      .field("SortingOrder", &RopeBuilder::SortingOrder);
}

// Built on the first update, once the figures have put their ragdolls in place.
void RopeBuilder::update() {
  if (built_) return;
  built_ = true;
  build();
}

void RopeBuilder::build() {
  RopeOptions options;
  options.segmentLength = SegmentLength;
  options.width = Width;
  options.segmentMass = SegmentMass;
  options.layer = Layer;
  options.pinEnd = PinEnd;
  const Vec2 from = object().position2D();
  Vec2 to = from + To;
  RigidBody2D* part = nullptr;
  if (Object* figure = Figure.get()) {
    part = partOf(*figure, Part);
    if (!part) warn(*this, "the figure " + figure->name() + " has no part named ..." + Part + "; the rope hangs free");
  }
  if (part) {
    to = part->object().position2D();
    options.endBody = part;
    // A tied end overrides PinEnd, so the rope is held by the part and not by a fixed point.
    options.pinEnd = false;
  }
  Object* rope = Rope2D::build(scene(), from, to, options, &object());
  rope_ = rope;
  // Each segment carries its look on a child, so its collider keeps its size.
  const int count = static_cast<int>(rope->children().size());
  // The length comes from the real distance and segment count, not from SegmentLength: 2 units
  // over 4 segments give 0.5.
  const float length = count > 0 ? glm::length(to - from) / static_cast<float>(count) : 0;
  for (Object* segment : std::vector<Object*>(rope->children())) {
    Object* look = scene().createObject("Look", segment);
    // The extra 15 percent makes neighbouring pictures overlap at the joints, so a 0.5 segment is
    // drawn 0.575 long.
    look->setLocalScale({length * 1.15f, Width / kLookWidth, 1});
    auto* sprite = look->addComponent<SpriteRenderer>();
    sprite->sprite = Look;
    sprite->sortingOrder = SortingOrder;
  }
  // The figure is let go only now, when the rope that must hold it exists.
  if (part)
    if (auto* frozen = part->object().getComponentInParent<RagdollBody>()) frozen->ActivateRigidbody();
}

}  // namespace rd::rescue
