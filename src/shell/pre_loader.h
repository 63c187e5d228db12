#pragma once
// Moves on to the scene after the entry scene (build index 1) on its first frame.
#include "platform/core/registry.h"

namespace rd {

class PreLoader : public Behaviour {
public:
  void start() override;
};

}  // namespace rd
