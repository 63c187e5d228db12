#include "sandbox/interaction/pointer_grab.h"

#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"

namespace rd {
namespace {

// The camera's pixels are counted from the top-left, y down; ours from the bottom-left, y up.
Vec2 toCameraPixels(const Camera& camera, Vec3 screen) {
  return {screen.x, float(camera.pixelSize().y) - screen.y};
}

Vec3 screenOf(const Camera& camera, Vec3 world) {
  Vec2 px = camera.worldToScreen(world);
  return {px.x, float(camera.pixelSize().y) - px.y, world.z - camera.object().position().z};
}

Vec3 worldOf(const Camera& camera, Vec3 screen) {
  Vec3 w = camera.screenToWorld(toCameraPixels(camera, screen));
  return {w.x, w.y, camera.object().position().z + screen.z};
}

}  // namespace

Vec3 PointerGrab::pointerScreen() {
  Vec2 px = input().pointerPosition();
  Camera* camera = Camera::main();
  float height = camera ? float(camera->pixelSize().y) : 0.0f;
  return {px.x, height - px.y, 0.0f};
}

bool PointerGrab::grab(const Object& held) {
  Camera* camera = Camera::main();
  if (!camera) return false;
  oldMouse = pointerScreen();
  screenPoint = screenOf(*camera, held.position());
  offset = held.position() - worldOf(*camera, {oldMouse.x, oldMouse.y, screenPoint.z});
  grabbed_ = true;
  return true;
}

std::optional<Vec3> PointerGrab::heldPosition() const {
  Camera* camera = Camera::main();
  if (!grabbed_ || !camera) return std::nullopt;
  Vec3 pointer = pointerScreen();
  return worldOf(*camera, {pointer.x, pointer.y, screenPoint.z}) + offset;
}

void PointerGrab::release() {
  measureSwipe();
  grabbed_ = false;
}

void PointerGrab::measureSwipe() { mouseSpeed = oldMouse - pointerScreen(); }

}  // namespace rd
