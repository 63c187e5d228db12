/*
 * Builds a rope as a row of equal box bodies, each hinged at its near end to the body before it,
 * and later parts it by disabling those hinges. No list of segments is stored: counting, lookup
 * and cutting all find them among the rope object's children by name prefix, so the names given in
 * build must stay as they are.
 */
#include "platform/physics/rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"

namespace rd {

namespace {
const std::string kSegmentPrefix = "rope ";
}

void Rope2D::describe(TypeBuilder<Rope2D>&) {}

Object* Rope2D::build(Scene& scene, Vec2 from, Vec2 to, const RopeOptions& options, Object* parent) {
  Object* rope = scene.createObject("Rope", parent);
  rope->addComponent<Rope2D>();
  const Vec2 line = to - from;
  const float length = glm::length(line);
  const float step = std::max(options.segmentLength, 0.01f);
  // Rounds to the nearest whole number of segments, then shares the length equally: 1.1 units at
  // 0.25 gives 4 segments of 0.275. The minimum of one keeps a last child for the end hinge below.
  const int count = std::max(1, int(std::floor(length / step + 0.5f)));
  const float segment = length > 0.0f ? length / float(count) : step;
  // With both ends at one point there is no direction to normalise, so a single segment of the
  // requested length hangs straight down.
  const Vec2 dir = length > 0.0f ? line / length : Vec2(0.0f, -1.0f);
  const float angle = std::atan2(dir.y, dir.x) * kRadToDeg;

  RigidBody2D* previous = options.startBody;
  for (int i = 0; i < count; ++i) {
    Object* s = scene.createObject(kSegmentPrefix + std::to_string(i), rope);
    s->setLayer(options.layer);
    s->setRotationZ(angle);
    s->setPosition(Vec3(from + dir * (segment * (float(i) + 0.5f)), 0.0f));
    auto* rb = s->addComponent<RigidBody2D>();
    rb->setMass(options.segmentMass);
    s->addComponent<BoxCollider2D>()->setSize({segment, options.width});
    auto* hinge = s->addComponent<HingeJoint2D>();
    hinge->setAnchor({-segment * 0.5f, 0.0f});
    hinge->setConnectedBody(previous);
    previous = rb;
  }
  if (options.endBody || options.pinEnd) {
    // Added after the segment's own start hinge, which therefore stays its first one, the one that
    // cutting switches off.
    auto* hinge = rope->children().back()->addComponent<HingeJoint2D>();
    hinge->setAnchor({segment * 0.5f, 0.0f});
    hinge->setConnectedBody(options.endBody);
  }
  return rope;
}

int Rope2D::segmentCount() const {
  int n = 0;
  for (const Object* c : object().children())
    if (c->name().rfind(kSegmentPrefix, 0) == 0) ++n;
  return n;
}

Object* Rope2D::segment(int index) const { return object().findChild(kSegmentPrefix + std::to_string(index)); }

int Rope2D::cutAlong(Vec2 from, Vec2 to) {
  const Vec2 line = to - from;
  const float length = glm::length(line);
  // Also turns away NaN lengths, which a plain test for zero would let through.
  if (!(length > 0.0f)) return 0;
  int cut = 0;
  for (const RaycastHit2D& hit : Physics2D::of(engine()).raycastAll(from, line, length, kAllLayers)) {
    Object& s = hit.collider->object();
    if (s.parent() != &object() || s.name().rfind(kSegmentPrefix, 0) != 0) continue;
    auto* hinge = s.getComponent<HingeJoint2D>();
    // A hinge that is already off is skipped, so a second swipe over the same gap adds nothing to
    // the count.
    if (!hinge || !hinge->enabled()) continue;
    hinge->setEnabled(false);
    ++cut;
  }
  return cut;
}

int Rope2D::cutAllAlong(Scene& scene, Vec2 from, Vec2 to) {
  int cut = 0;
  for (Rope2D* rope : scene.findObjectsOfType<Rope2D>()) cut += rope->cutAlong(from, to);
  return cut;
}

}  // namespace rd
