#include "app/world_pointer_module.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_handler.h"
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
void deliver(Object* target, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  Object* body = bodyObjectOf(target);
  for (Object* o : {target, body == target ? nullptr : body}) {
    if (!o) continue;
    std::vector<Component*> comps;  // a hook may add components
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps)
      if (c->isActiveAndEnabled()) (c->*hook)(event);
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

// One pointer this frame: the primary one (the mouse, or the first finger on the glass) or a
// further finger.
struct WorldPointerModule::Sample {
  int uiId = PointerData::kPrimary;
  int finger = PointerEvent::kMouse;
  Vec2 pixel{0, 0};
  bool down = false, held = false, up = false;
};

void WorldPointerModule::afterPhysics(Engine& engine) {
  const Input& in = input(engine);
  Sample primary{PointerData::kPrimary, PointerEvent::kMouse, in.pointerPosition(), in.pointerDown(0),
                 in.pointerHeld(0), in.pointerUp(0)};
  std::vector<Sample> samples;
  for (const Touch& t : in.touches()) {
    if (t.primary) {
      primary.finger = t.fingerId;
      continue;
    }
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    samples.push_back({t.fingerId, t.fingerId, t.position, t.phase == TouchPhase::Began, !ended, ended});
  }
  samples.insert(samples.begin(), primary);
  for (const Sample& s : samples) follow(s);
}

void WorldPointerModule::follow(const Sample& s) {
  Camera* cam = Camera::main();
  auto worldOf = [cam](Vec2 pixel) {
    const Vec3 w = cam ? cam->screenToWorld(pixel) : Vec3(0);
    return Vec2(w.x, w.y);
  };
  PointerEvent event{s.finger, s.pixel, worldOf(s.pixel), {}, PointerEvent::Phase::Down};
  if (s.down && !uiConsumedPointer(s.uiId)) {
    Collider2D* hit = cam ? colliderAt(Physics2D::of(Engine::current()), *cam, s.pixel) : nullptr;
    if (!hit) {
      presses_.erase(s.uiId);
      return;
    }
    presses_[s.uiId] = {&hit->object(), event.world};
    event.pressWorld = event.world;
    deliver(&hit->object(), &Component::onPointerDown, event);
    return;
  }
  auto it = presses_.find(s.uiId);
  if (it == presses_.end()) return;
  Object* o = it->second.target.get();
  event.pressWorld = it->second.pressWorld;
  if (!o || !(s.held || s.up)) {
    presses_.erase(it);
    return;
  }
  if (s.up) {
    presses_.erase(it);
    event.phase = PointerEvent::Phase::Up;
    deliver(o, &Component::onPointerUp, event);
  } else {
    event.phase = PointerEvent::Phase::Drag;
    deliver(o, &Component::onPointerDrag, event);
  }
}

}  // namespace rd
