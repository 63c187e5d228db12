#pragma once
// Background layers drawn as scrolling textures: the layers ride along with the camera and their
// textures scroll back by 2.5 % of the camera's position.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class MeshRenderer;
}

namespace rd::crash {

class NewParallax : public Behaviour {
public:
  static void describe(TypeBuilder<NewParallax>& t);

  static constexpr float kRate = -0.025f;
  static constexpr int kSortingOrder = -50;

  Ref<Object> _cam;
  std::vector<Ref<MeshRenderer>> _layers;

  void start() override;
  void update() override;
};

}  // namespace rd::crash
