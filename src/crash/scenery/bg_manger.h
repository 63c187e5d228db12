#pragma once
// The sky of a crash level: on its first frame picks one of the sky colours at random and tints the
// clouds with the matching cloud colour.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/color.h"

namespace rd {
class Camera;
class MeshRenderer;
}  // namespace rd

namespace rd::crash {

class BgManger : public Behaviour {
public:
  static void describe(TypeBuilder<BgManger>& t);

  Ref<rd::Camera> maincamera;
  Ref<MeshRenderer> CloudMesh;
  std::vector<Color> Camera;  // sky colours
  std::vector<Color> Clouds;  // cloud tints, one per sky colour

  void start() override;
};

}  // namespace rd::crash
