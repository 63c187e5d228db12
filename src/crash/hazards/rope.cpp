/*
 * Builds a chain of spawned segments once and copies their places into a line renderer on each
 * update. The start step takes the segment count from the line, so the chain aims at one segment
 * for each drawn point. The list of units is shared: AddRope fills it and RefreshPosition reads
 * it.
 */
#include "crash/hazards/rope.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"

namespace rd::crash {

void Rope::describe(TypeBuilder<Rope>& t) {
  t.field("_empty", &Rope::_empty)
      .field("_target", &Rope::_target)
      .field("stepX", &Rope::stepX)
      .field("stepY", &Rope::stepY)
      .field("_count", &Rope::_count)
      .method("AddRope", &Rope::AddRope)
      .method("RefreshPosition", &Rope::RefreshPosition);
}

// With 5 segments and steps of 1, segment 0 is at (5, 5) and segment 4 at (1, 1).
Vec2 Rope::segmentAt(int i, int count, float stepX, float stepY) {
  float n = static_cast<float>(count), k = static_cast<float>(i);
  return {n - stepX * k, n - stepY * k};
}

void Rope::start() {
  _line = object().getComponent<LineRenderer>();
  if (!_line.get()) {
    warn(*this, "no line renderer: the rope has no segments");
    return;
  }
  _count = _line->positionCount();
  AddRope();
}

void Rope::AddRope() {
  // AddRope is also a registered method, so a repeated call must not hang a second chain on the
  // rope.
  if (!units.empty()) return;
  RigidBody2D* previous = nullptr;
  for (int i = 0; i < _count; ++i) {
    // Placed before its joint wakes, so the joint is made where the segment hangs.
    Vec3 at = object().position() + Vec3(segmentAt(i, _count, stepX, stepY), 0);
    Object* unit = spawn(*this, _empty, at, &object());
    if (!unit) return;
    units.emplace_back(unit);
    auto* hinge = unit->getComponent<HingeJoint2D>();
    // The first segment has no predecessor, so its hinge keeps the connection it was spawned with.
    if (hinge && previous) hinge->setConnectedBody(previous);
    previous = unit->getComponent<RigidBody2D>();
  }
  if (DistanceJoint2D* target = _target.get(); target && previous) target->setConnectedBody(previous);
}

void Rope::RefreshPosition() {
  LineRenderer* line = _line.get();
  if (!line) return;
  for (size_t i = 0; i < units.size() && static_cast<int>(i) < line->positionCount(); ++i)
    if (Object* unit = units[i].get()) line->setPosition(static_cast<int>(i), unit->localPosition());
}

void Rope::update() { RefreshPosition(); }

}  // namespace rd::crash
