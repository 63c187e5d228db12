#pragma once
// Hands web completions and ad callbacks to the game on the main thread, and saves the settings
// store when the game stops or goes to the background.
#include "platform/core/module.h"

namespace rd {

class ServicesModule : public Module {
public:
  void beginFrame(Engine& engine) override;
  void shutdown(Engine& engine) override;
};

}  // namespace rd
