#pragma once
// Draws the simulated ads on top of everything: the banner strip, and the interstitial or
// rewarded-video screen with its countdown and close button.
#include "platform/core/module.h"

namespace rd {

class AdsOverlayModule : public Module {
public:
  void render(Engine& engine) override;
};

}  // namespace rd
