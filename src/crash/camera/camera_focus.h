#pragma once
// A camera that eases toward its target: every frame it moves 30 % of the way in x and y and keeps
// its z. The menu's camera follows the background tractor this way.
#include "platform/core/registry.h"

namespace rd::crash {

class CameraFocus : public Behaviour {
public:
  static void describe(TypeBuilder<CameraFocus>& t);

  static constexpr float kEase = 0.3f;  // share of the distance covered each frame

  Ref<Object> FocusTarget;  // what the camera follows (scene; the menu's respawn sets it)

  void update() override;
};

}  // namespace rd::crash
