#pragma once
// A one-shot effect (a puff, a flash with its bang) that leaves the scene a second after it shows.
#include "platform/core/registry.h"

namespace rd {

class ParticleEffect : public Behaviour {
public:
  static void describe(TypeBuilder<ParticleEffect>&) {}

  static constexpr float kLifetime = 1;  // seconds

  void onEnable() override;
};

}  // namespace rd
