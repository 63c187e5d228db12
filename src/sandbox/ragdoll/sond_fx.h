#pragma once
// Plays one sound picked at random from `audioClips` when its object first runs: a cry, a splat.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class SondFX : public Behaviour {
public:
  static void describe(TypeBuilder<SondFX>& t);

  std::vector<AssetPath> audioClips;  // the clips to pick from

  void start() override;
};

}  // namespace rd
