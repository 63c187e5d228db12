#pragma once
// The ads facade: every mode shows banners, interstitials and rewarded videos through the one
// facade created in the entry scene, which lives for the whole run.
#include <string>

#include "platform/core/registry.h"

namespace rd {

class EasyAds : public Behaviour {
public:
  static void describe(TypeBuilder<EasyAds>& t);

  // The facade of the running game; empty until the first one is created.
  static Ref<EasyAds> instance;

  void awake() override;
  void start() override;

  // A full-width banner at the bottom edge of the screen.
  void showBanner();
  // Hides the banner, only when one is on screen.
  void hideBanner();
  // An interstitial when one is ready, else a rewarded video (which grants nothing), else nothing.
  void ShowInterstitial();
  void RewardedVideo();
  // The completion of the facade's own rewarded videos: there is no reward to give.
  void CompleteMethod(bool completed, std::string advertiser);
};

}  // namespace rd
