#include "play_fixture.h"

#include "platform/physics/collider.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/ui/register.h"
#include "sandbox/register.h"
#include "shell/register.h"

namespace rd::test {
namespace {

// The world point under a pixel, for the point query that picks what the finger touches.
Vec2 worldUnder(Vec2 pixel) {
  Camera* camera = Camera::main();
  Vec3 w = camera ? camera->screenToWorld(pixel) : Vec3(0.0f);
  return {w.x, w.y};
}

void sendTo(Object* target, void (Component::*hook)()) {
  if (!target || !target->activeInHierarchy()) return;
  for (auto& c : target->components())
    if (c->isActiveAndEnabled()) (c.get()->*hook)();
}

}  // namespace

void PlayTest::registerTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  registerPhysicsTypes(r);
  registerRenderTypes(r);
  registerUiTypes(r);
  registerShellTypes(r);
  registerSandboxTypes(r);
}

void PlayTest::finger(InputChange::Kind kind, Vec2 pixel) {
  engine.module<InputModule>()->state().queue(InputChange{kind, 0, pixel, {}, kind == InputChange::Kind::PointerDown});
  frame();
  switch (kind) {
    case InputChange::Kind::PointerDown: {
      Collider2D* hit = physics.overlapPoint(worldUnder(pixel));
      held_ = hit ? &hit->object() : nullptr;
      sendTo(held_.get(), &Component::onPointerDown);
      break;
    }
    case InputChange::Kind::PointerMove: sendTo(held_.get(), &Component::onPointerDrag); break;
    case InputChange::Kind::PointerUp:
      sendTo(held_.get(), &Component::onPointerUp);
      held_.reset();
      break;
    default: break;
  }
}

}  // namespace rd::test
