#include "sandbox/camera_pin.h"

#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_module.h"

namespace rd {

void CameraPin::describe(TypeBuilder<CameraPin>& t) {
  t.field("mCamera", &CameraPin::mCamera).field("mDragPos", &CameraPin::mDragPos).field("mDragging", &CameraPin::mDragging);
}

void CameraPin::start() { mCamera = Camera::main(); }

void CameraPin::update() {
  if (!isCameraPanning_) {
    mDragging = false;
    return;
  }
  if (pointerOverUi()) return;
  Camera* camera = mCamera.get();
  if (!camera) return;
  const Input& in = input();
  if (in.pointerDown()) {
    mDragPos = camera->screenToWorld(in.pointerPosition());
    mDragging = true;
  }
  if (in.pointerHeld() && mDragging) {
    // The world point under the finger now, with the camera where it is: moving the camera by the
    // difference puts the point first touched back under the finger.
    Vec3 here = camera->screenToWorld(in.pointerPosition());
    Vec3 p = camera->object().position();
    camera->object().setPosition({p.x + mDragPos.x - here.x, p.y + mDragPos.y - here.y, p.z});
  }
  if (in.pointerUp()) mDragging = false;
}

}  // namespace rd
