#pragma once
// Keeps the camera on its object showing a fixed width of the world whatever the screen's aspect
// (the rescue levels always show 55 units across).
#include "platform/core/registry.h"

namespace rd {

class CameraFitter : public Component {
public:
  static void describe(TypeBuilder<CameraFitter>& t);

  float width = 55;  // visible width, world units

  void onEnable() override { fit(); }
  void lateUpdate() override { fit(); }

private:
  void fit();
};

}  // namespace rd
