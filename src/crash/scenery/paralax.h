#pragma once
// Background layers that slide against the camera's travel, the nearest (layer 0) the least: layer i
// moves by (i^3 + i + 1) x 2.5 % of the camera's offset from where it started.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class Paralax : public Behaviour {
public:
  static void describe(TypeBuilder<Paralax>& t);

  static constexpr float kRate = 0.025f;

  Ref<Object> _cam;
  Vec3 _camStartPos{0}, _camDefference{0};
  std::vector<Ref<Object>> layers;

  // Where layer `index` stands for a camera offset `difference` (start minus now).
  static Vec3 layerOffset(Vec3 difference, int index);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
