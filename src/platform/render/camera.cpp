/*
 * Converts between world, pixel and viewport coordinates and picks the camera that counts as main.
 * Conversions build a fresh OrthoView from the object's position, so nothing has to be refreshed
 * when the camera moves. Enabled cameras register in one list shared by all engines, which main
 * filters by the current engine.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/render/enabled_list.h"
#include "platform/render/render_module.h"

namespace rd {
namespace {

constexpr glm::ivec2 kDefaultScreen{1280, 720};

EnabledList<Camera>& enabledCameras() {
  static EnabledList<Camera> list;
  return list;
}

}  // namespace

void Camera::describe(TypeBuilder<Camera>& t) {
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
  if (!Engine::hasCurrent()) return nullptr;
  Engine& engine = Engine::current();
  Camera* first = nullptr;
  // The first tagged camera wins at once; an untagged one is only remembered in case no tag turns
  // up.
  for (Camera* c : enabledCameras().items()) {
    if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
    if (c->object().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::onEnable() { enabledCameras().add(this); }
void Camera::onDisable() { enabledCameras().remove(this); }
// Keeps the shared list free of a dangling pointer if the camera is destroyed without onDisable
// having run.
Camera::~Camera() { enabledCameras().remove(this); }

glm::ivec2 Camera::pixelSize() const {
  if (RenderModule* module = engine().module<RenderModule>()) return module->renderer().size();
  return kDefaultScreen;
}

OrthoView Camera::view() const {
  Vec3 p = object().position();
  return {{p.x, p.y}, orthographicSize, pixelSize()};
}

Vec2 Camera::worldToScreen(const Vec3& world) const { return view().toScreen({world.x, world.y}); }

Vec3 Camera::screenToWorld(Vec2 pixels) const {
  Vec2 w = view().toWorld(pixels);
  return {w.x, w.y, 0};
}

Vec2 Camera::worldToViewport(const Vec3& world) const {
  OrthoView v = view();
  Vec2 s = v.toScreen({world.x, world.y});
  // Pixels count down from the top and viewport y counts up from the bottom: pixel y 180 of 720
  // gives 1 - 0.25 = 0.75.
  return {s.x / v.pixels.x, 1 - s.y / v.pixels.y};
}

Vec3 Camera::viewportToWorld(Vec2 viewport) const {
  OrthoView v = view();
  return screenToWorld({viewport.x * v.pixels.x, (1 - viewport.y) * v.pixels.y});
}

}  // namespace rd
