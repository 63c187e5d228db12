/*
 * Welds two objects picked one after the other with pointer button 1. The first pick waits in
 * firstObject; the second fills secondObject and starts the weld, and both are cleared afterwards
 * whether or not it succeeded. CreateFixedJoint() is also registered as a method, and works on
 * whatever the two fields hold.
 */
#include "pointer_tools/fixed_joint.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

namespace rd::pointer_tools {

void fixedJoint::describe(TypeBuilder<fixedJoint>& t) {
  t.field("firstObject", &fixedJoint::firstObject);
  t.field("secondObject", &fixedJoint::secondObject);
  t.field("lineRenderer", &fixedJoint::lineRenderer);
  t.method("CreateFixedJoint", &fixedJoint::CreateFixedJoint);
}

void fixedJoint::update() {
  if (!input().pointerDown(1)) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vec3 world = camera->screenToWorld(input().pointerPosition());
  Collider2D* hit = Physics2D::of(engine()).overlapPoint({world.x, world.y});
  // A click on empty space leaves an earlier first pick in place.
  if (!hit) return;
  if (!firstObject.get()) {
    firstObject = &hit->object();
    return;
  }
  secondObject = &hit->object();
  CreateFixedJoint();
  firstObject = nullptr;
  secondObject = nullptr;
}

void fixedJoint::CreateFixedJoint() {
  Object* first = firstObject.get();
  Object* second = secondObject.get();
  if (!first || !second) {
    warn(*this, "nothing to weld: pick two objects");
    return;
  }
  if (first == second) {
    warn(*this, "cannot weld " + first->path() + " to itself");
    return;
  }
  auto* firstBody = first->getComponent<RigidBody2D>();
  auto* secondBody = second->getComponent<RigidBody2D>();
  if (!firstBody || !secondBody) {
    // Names the object that lacks the body, or the first one if both do.
    warn(*this, "cannot weld " + (firstBody ? second : first)->path() + ": it has no rigid body");
    return;
  }
  first->addComponent<FixedJoint2D>()->setConnectedBody(secondBody);

  // The line is drawn by the first object's own renderer. Without one the weld still holds, but no
  // line is set.
  lineRenderer = first->getComponent<LineRenderer>();
  LineRenderer* line = lineRenderer.get();
  if (!line) return;
  // The points move with the first object, so the line stays on the welded pair as it falls.
  line->useWorldSpace = false;
  line->setPositionCount(2);
  // Points are in the first object's local space: unrotated and unscaled at (2, 1), with the
  // second at (5, 1), it gets (0, 0) and (3, 0).
  line->setPosition(0, first->inverseTransformPoint(first->position()));
  line->setPosition(1, first->inverseTransformPoint(second->position()));
}

}  // namespace rd::pointer_tools
