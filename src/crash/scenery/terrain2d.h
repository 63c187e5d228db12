#pragma once
// The terrain of a crash level: of the meshes under it, the second is the ground; on its first frame
// it turns that mesh into the ground collider (tag "Concrete", layer 11) with the ground's surface.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class MeshFilter;
}

namespace rd::crash {

// The surface of the ground collider.
struct GroundMaterial {
  float friction = 0.8f;    // 0 ice .. 1 rubber
  float bounciness = 0.0f;  // 0 no bounce .. 1 keeps all speed
  static void describe(RecordBuilder<GroundMaterial>& r);
};

class Terrain2D : public Behaviour {
public:
  static void describe(TypeBuilder<Terrain2D>& t);

  static constexpr int kGroundLayer = 11;

  GroundMaterial _mat;
  std::vector<Ref<MeshFilter>> _filter;

  void start() override;
};

}  // namespace rd::crash
