/*
 * Turns pointer events into world positions for a held object. A press stores the object's depth
 * and its distance from the finger, each drag adds that distance to the world point now under the
 * finger, and the release measures the swipe in pixels. The list of holders is shared by every
 * grab, as is the record of the last press.
 */
#include "sandbox/interaction/pointer_grab.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "sandbox/tools/pinned.h"

namespace rd {
namespace {

// The camera and the input count pixels from the top-left, y down; the grab from the bottom-left,
// y up. The same flip turns either way.
Vec2 flip(const Camera& camera, Vec2 px) { return {px.x, float(camera.pixelSize().y) - px.y}; }

Vec3 screenOf(const Camera& camera, Vec3 world) {
  Vec2 px = flip(camera, camera.worldToScreen(world));
  return {px.x, px.y, world.z - camera.object().position().z};
}

Vec3 worldOf(const Camera& camera, Vec3 screen) {
  Vec3 w = camera.screenToWorld(flip(camera, {screen.x, screen.y}));
  return {w.x, w.y, camera.object().position().z + screen.z};
}

PointerGrab::LastPress& lastPressStore() {
  static PointerGrab::LastPress press;
  return press;
}

}  // namespace

const PointerGrab::LastPress& PointerGrab::lastPress() { return lastPressStore(); }

Vec3 PointerGrab::follow(const PointerEvent& e) {
  Vec2 px = e.pixel;
  if (Camera* camera = Camera::main()) px = flip(*camera, px);
  return lastPointer_ = {px.x, px.y, 0.0f};
}

bool PointerGrab::grab(const Object& held, const PointerEvent& press) {
  // Stored ahead of the checks below, because a press whose grab is refused still counts as the
  // last press.
  lastPressStore() = {&object(), engine().time().frameCount};
  Camera* camera = Camera::main();
  if (!camera || Pinned::of(held)) return false;
  oldMouse = follow(press);
  screenPoint = screenOf(*camera, held.position());
  // Keeps the object from jumping its centre to the finger: pressed at world x 4 on an object at x
  // 5, the offset is 1, and a drag to x 7 puts it at 8.
  offset = held.position() - worldOf(*camera, {oldMouse.x, oldMouse.y, screenPoint.z});
  grabbed_ = everGrabbed_ = true;
  holders().push_back(this);
  return true;
}

std::optional<Vec3> PointerGrab::heldPosition(const PointerEvent& drag) {
  Camera* camera = Camera::main();
  if (!grabbed_ || !camera) return std::nullopt;
  Vec3 pointer = follow(drag);
  return worldOf(*camera, {pointer.x, pointer.y, screenPoint.z}) + offset;
}

void PointerGrab::release(const PointerEvent& up) {
  follow(up);
  measureSwipe();
  grabbed_ = false;
}

std::vector<Ref<PointerGrab>>& PointerGrab::holders() {
  static std::vector<Ref<PointerGrab>> held;
  return held;
}

bool PointerGrab::anyHeld() {
  // A holder let go, switched off or gone with its scene holds nothing.
  auto& held = holders();
  // Ended holds are dropped only here, so until the next call the list may contain stale or
  // repeated entries; grabbed_ decides, not membership.
  std::erase_if(held, [](const Ref<PointerGrab>& g) { return !g || !g->grabbed_ || !g->isActiveAndEnabled(); });
  return !held.empty();
}

// Points against the swipe: pressed at y 100 and last seen at y 300 gives -200, which is why users
// of mouseSpeed negate it.
void PointerGrab::measureSwipe() { mouseSpeed = oldMouse - lastPointer_; }

}  // namespace rd
