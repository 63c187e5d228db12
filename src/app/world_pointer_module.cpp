#include "app/world_pointer_module.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_module.h"

namespace rd {

namespace {

Object* bodyObjectOf(Object* o) {
  auto* collider = o->getComponent<Collider2D>();
  RigidBody2D* body = collider ? collider->attachedRigidbody() : nullptr;
  return body ? &body->object() : nullptr;
}

// Calls `hook` on the enabled components of the object with the collider, and of its body's
// object when that is another one.
void deliver(Object* target, void (Component::*hook)()) {
  Object* body = bodyObjectOf(target);
  for (Object* o : {target, body == target ? nullptr : body}) {
    if (!o) continue;
    std::vector<Component*> comps;  // a hook may add components
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps)
      if (c->isActiveAndEnabled()) (c->*hook)();
  }
}

// A fingertip covers more than a pixel: a press beside a thin chair leg still takes the chair. The
// collider under the exact point wins; otherwise the nearest within a fingertip, found by growing
// the circle in steps.
constexpr float kFingertipPixels = 24;

Collider2D* colliderAt(const Physics2D& physics, const Camera& camera, Vec2 pixel) {
  const Vec3 world = camera.screenToWorld(pixel);
  if (Collider2D* exact = physics.overlapPoint({world.x, world.y})) return exact;
  const Vec3 edge = camera.screenToWorld(pixel + Vec2(kFingertipPixels, 0));
  const float fingertip = glm::length(Vec2(edge.x - world.x, edge.y - world.y));
  for (float share : {0.25f, 0.5f, 1.0f}) {
    if (Collider2D* near = Physics2D::topmost(physics.overlapCircleAll({world.x, world.y}, fingertip * share)))
      return near;
  }
  return nullptr;
}

}  // namespace

void WorldPointerModule::afterPhysics(Engine& engine) {
  const Input& in = input(engine);
  if (in.pointerDown(0) && !uiConsumedPointer()) {
    Camera* cam = Camera::main();
    Collider2D* hit = cam ? colliderAt(Physics2D::of(engine), *cam, in.pointerPosition()) : nullptr;
    pressed_ = hit ? &hit->object() : nullptr;
    if (Object* o = pressed_.get()) deliver(o, &Component::onPointerDown);
    return;
  }
  Object* o = pressed_.get();
  if (!o) return;
  if (in.pointerUp(0)) {
    pressed_.reset();
    deliver(o, &Component::onPointerUp);
  } else if (in.pointerHeld(0)) {
    deliver(o, &Component::onPointerDrag);
  } else {
    pressed_.reset();
  }
}

}  // namespace rd
