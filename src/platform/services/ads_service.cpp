/*
 * Keeps ads as plain state for a drawer to read: a banner flag with its placement, and one overlay
 * record shared by interstitials and rewarded videos. A show call fills the overlay and stores its
 * callback, update() counts a rewarded video down, and handlePointer() leads to closeOverlay(),
 * which empties the overlay and reports the result. A show needs an empty overlay, so at most one
 * full-screen ad waits for its callback at a time.
 */
#include "platform/services/ads_service.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace rd {

std::optional<AdsMode> parseAdsMode(std::string_view text) {
  if (text == "all") return AdsMode::All;
  if (text == "none") return AdsMode::None;
  if (text == "interstitial") return AdsMode::Interstitial;
  if (text == "rewarded") return AdsMode::Rewarded;
  return {};
}

void AdsService::initialize() {
  if (initialized_) return;
  initialized_ = true;
  logLine("Ads: simulated service initialized");
}

void AdsService::showBanner(BannerPosition position, BannerSize size) {
  if (mode_ == AdsMode::None) return;
  bannerPosition_ = position;
  bannerSize_ = size;
  bannerOnScreen_ = true;
}

void AdsService::hideBanner() { bannerOnScreen_ = false; }

AdsRect AdsService::bannerRect(int screenW, int screenH) const {
  AdsRect r;
  switch (bannerSize_) {
    case BannerSize::Standard:
      r.w = std::min(320, screenW);
      r.h = 50;
      break;
    case BannerSize::Smart:  // full width, taller on taller screens
      r.w = screenW;
      r.h = screenH <= 400 ? 32 : screenH <= 720 ? 50 : 90;
      break;
    case BannerSize::Adaptive:
      r.w = screenW;
      // On 1280 x 720 the width asks for 200 pixels and the 15% cap gives 108. The inner max keeps
      // the upper bound at 50 or more on low screens, since std::clamp needs its bounds in order.
      r.h = std::clamp(screenW * 50 / 320, 50, std::max(50, screenH * 15 / 100));
      break;
  }
  r.h = std::min(r.h, screenH);
  r.x = (screenW - r.w) / 2;
  r.y = bannerPosition_ == BannerPosition::Top ? 0 : screenH - r.h;
  return r;
}

bool AdsService::interstitialAvailable() const {
  return !blockingInput() && (mode_ == AdsMode::All || mode_ == AdsMode::Interstitial);
}

bool AdsService::rewardedVideoAvailable() const {
  return !blockingInput() && (mode_ == AdsMode::All || mode_ == AdsMode::Rewarded);
}

void AdsService::showInterstitial(ClosedCallback onClosed) {
  if (!interstitialAvailable()) return;
  overlay_ = {AdsOverlayKind::Interstitial, 0.0f};
  onInterstitialClosed_ = std::move(onClosed);
}

void AdsService::showRewardedVideo(RewardCallback onDone) {
  // The wrapper is never empty itself, so it must test the inner callback: calling an empty
  // std::function throws.
  showRewarded([onDone = std::move(onDone)](bool completed, const std::string&) {
    if (onDone) onDone(completed);
  });
}

void AdsService::showRewardedVideo(RewardNetworkCallback onDone) { showRewarded(std::move(onDone)); }

void AdsService::showRewarded(RewardNetworkCallback onDone) {
  if (!rewardedVideoAvailable()) return;
  overlay_ = {AdsOverlayKind::Rewarded, std::max(rewardedSeconds_, 0.0f)};
  onRewardedDone_ = std::move(onDone);
}

AdsRect AdsService::closeButtonRect(int screenW, int screenH) {
  int side = std::max(32, std::min(screenW, screenH) / 10);
  // On 1280 x 720 the side is 72 and the margin 24, which puts the button at x = 1184, y = 24.
  int margin = side / 3;
  return {screenW - side - margin, margin, side, side};
}

void AdsService::update(float realDt) {
  // Written as a negated comparison so that NaN is rejected too; std::max would turn it into 0 and
  // the video would count as watched.
  if (overlay_.kind != AdsOverlayKind::Rewarded || !(realDt > 0.0f)) return;
  overlay_.secondsLeft = std::max(0.0f, overlay_.secondsLeft - realDt);
}

void AdsService::closeOverlay() {
  // The overlay is cleared before its callback runs, so the callback may show the next ad.
  AdsOverlay closed = std::exchange(overlay_, AdsOverlay{});
  if (closed.kind == AdsOverlayKind::Interstitial) {
    // The callback is moved out of its member first, so one stored by a show call made inside it
    // is not overwritten.
    if (auto done = std::exchange(onInterstitialClosed_, {})) done();
  } else if (closed.kind == AdsOverlayKind::Rewarded) {
    if (auto done = std::exchange(onRewardedDone_, {})) {
      done(closed.secondsLeft <= 0.0f, std::string(kNetworkName));
    }
  }
}

bool AdsService::handlePointer(int x, int y, int screenW, int screenH) {
  if (!blockingInput()) return false;
  if (closeButtonRect(screenW, screenH).contains(x, y)) closeOverlay();
  return true;
}

AdsService& ads() {
  static AdsService service;
  return service;
}

}  // namespace rd
