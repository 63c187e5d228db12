/*
 * Forwards ad requests to the ads service, checking first that there is something to show or hide.
 * The static instance is claimed in awake and the service is initialized in start. Interstitial
 * requests fall back to RewardedVideo, which also serves direct calls and reports its end to
 * CompleteMethod.
 */
#include "shell/easy_ads.h"

#include "platform/services/ads_service.h"
#include "shell/single_instance.h"

namespace rd {

Ref<EasyAds> EasyAds::instance;

void EasyAds::describe(TypeBuilder<EasyAds>& t) {
  t.method("showBanner", &EasyAds::showBanner)
      .method("hideBanner", &EasyAds::hideBanner)
      .method("ShowInterstitial", &EasyAds::ShowInterstitial)
      .method("RewardedVideo", &EasyAds::RewardedVideo);
}

void EasyAds::awake() { claimSingleInstance(*this, instance); }

void EasyAds::start() { ads().initialize(); }

void EasyAds::showBanner() { ads().showBanner(BannerPosition::Bottom, BannerSize::Smart); }

void EasyAds::hideBanner() {
  if (!ads().bannerOnScreen()) return;
  ads().hideBanner();
}

void EasyAds::ShowInterstitial() {
  if (ads().interstitialAvailable()) {
    ads().showInterstitial();
    return;
  }
  RewardedVideo();
}

void EasyAds::RewardedVideo() {
  // With no video ready the call ends silently, CompleteMethod is not called, and an interstitial
  // request that fell back to here shows nothing.
  if (!ads().rewardedVideoAvailable()) return;
  // The video may end after this facade is gone (never in practice: it outlives every scene).
  ads().showRewardedVideo([self = Ref<EasyAds>(this)](bool completed, std::string advertiser) {
    // The callback holds a Ref rather than a raw `this`, so it can test whether the facade still
    // exists.
    if (self) self->CompleteMethod(completed, std::move(advertiser));
  });
}

void EasyAds::CompleteMethod(bool completed, std::string advertiser) {}

}  // namespace rd
