#pragma once
// The free camera: while its object is active, dragging a finger across the scene slides the view.
// The world point first touched stays under the finger.
#include "platform/core/registry.h"

namespace rd {

class Camera;

class CameraPin : public Behaviour {
public:
  static void describe(TypeBuilder<CameraPin>& t);

  // Panning is allowed; shared by every free camera.
  static bool IsCameraPanning() { return isCameraPanning_; }
  static void IsCameraPanning(bool on) { isCameraPanning_ = on; }

  Ref<Camera> mCamera;     // the main camera, taken on the first frame
  Vec3 mDragPos{0.0f};     // world point under the finger at the press
  bool mDragging = false;  // a pan is in progress

  void start() override;
  void update() override;

private:
  inline static bool isCameraPanning_ = true;
};

}  // namespace rd
