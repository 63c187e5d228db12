/*
 * Drives the simulated ads through showing, countdown, pointer presses and closing, without a
 * window. An interstitial or rewarded video is an overlay that takes the input until it is closed,
 * and its callback runs at that point; a banner is separate and leaves input alone. Time moves
 * only through update, so the tests choose each frame's length. Without a call to setMode, all
 * kinds of ad can be shown.
 */
#include "platform/services/ads_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace rd {
namespace {

TEST(AdsService, ModeDecidesWhatIsAvailable) {
  struct Case {
    const char* flag;
    bool interstitial, rewarded, banner;
  };
  // The two single-kind modes switch off only the other overlay; the banner goes away with "none"
  // alone.
  const Case cases[] = {
      {"all", true, true, true},
      {"none", false, false, false},
      {"interstitial", true, false, true},
      {"rewarded", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    auto mode = parseAdsMode(c.flag);
    ASSERT_TRUE(mode);
    AdsService ads;
    ads.setMode(*mode);
    EXPECT_EQ(ads.interstitialAvailable(), c.interstitial);
    EXPECT_EQ(ads.rewardedVideoAvailable(), c.rewarded);
    ads.showBanner();
    EXPECT_EQ(ads.bannerOnScreen(), c.banner);
  }
  // Flags are matched with their case, and an unknown one gives no mode instead of a default.
  EXPECT_FALSE(parseAdsMode("All"));
  EXPECT_FALSE(parseAdsMode(""));
}

TEST(AdsService, ModeCanChangeWhileRunning) {
  AdsService ads;
  ads.setMode(AdsMode::None);
  // An ad that is not available is dropped without running its callback, so a game cannot wait for
  // that callback in this mode.
  ads.showInterstitial([] { FAIL() << "nothing was shown"; });
  EXPECT_FALSE(ads.blockingInput());
  ads.setMode(AdsMode::Interstitial);
  ads.showInterstitial();
  EXPECT_EQ(ads.overlay().kind, AdsOverlayKind::Interstitial);
}

TEST(AdsService, BannerStripSitsFullWidthAtTheChosenEdge) {
  AdsService ads;
  ads.showBanner(BannerPosition::Bottom, BannerSize::Smart);
  // The strip ends at the bottom edge: 720 - 50 = 670. The taller window below gets a 90 px strip.
  EXPECT_EQ(ads.bannerRect(1280, 720), (AdsRect{0, 670, 1280, 50}));
  ads.showBanner(BannerPosition::Top, BannerSize::Smart);
  EXPECT_EQ(ads.bannerRect(1920, 1080), (AdsRect{0, 0, 1920, 90}));
  ads.hideBanner();
  EXPECT_FALSE(ads.bannerOnScreen());
  EXPECT_FALSE(ads.blockingInput());  // a banner never blocks the game
}

TEST(AdsService, InterstitialBlocksInputUntilClosedThenCallsBackOnce) {
  AdsService ads;
  int closed = 0;
  ads.showInterstitial([&] { ++closed; });
  EXPECT_TRUE(ads.blockingInput());
  EXPECT_FALSE(ads.interstitialAvailable());  // one overlay at a time
  EXPECT_FALSE(ads.rewardedVideoAvailable());
  // Time alone does not close an interstitial, however much of it passes.
  ads.update(100.0f);
  EXPECT_EQ(closed, 0);

  // A press beside the close button is swallowed; one on it closes.
  const AdsRect close = AdsService::closeButtonRect(800, 600);
  EXPECT_TRUE(ads.handlePointer(10, 300, 800, 600));
  EXPECT_TRUE(ads.blockingInput());
  // One pixel inside the button's corner. The button's place depends on the window size, so both
  // calls must be given the same one.
  EXPECT_TRUE(ads.handlePointer(close.x + 1, close.y + 1, 800, 600));
  EXPECT_FALSE(ads.blockingInput());
  EXPECT_EQ(closed, 1);
  ads.closeOverlay();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.handlePointer(10, 300, 800, 600));  // the game gets its input back
}

TEST(AdsService, RewardedCompletesOnlyWhenTheCountdownFinished) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    bool completed;
  };
  // From 5 seconds, the second case leaves 1 and the third reaches 0. In the last one the zero and
  // negative steps are ignored and 4.9 leaves about 0.1, which is not complete.
  const Case cases[] = {
      {"closed at once", {}, false},
      {"closed with a second left", {1.0f, 2.0f, 1.0f}, false},
      {"watched to the end", {2.0f, 2.0f, 1.0f}, true},
      {"paused frames count nothing", {0.0f, -1.0f, 4.9f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsService ads;
    ads.setRewardedSeconds(5.0f);
    std::vector<bool> calls;
    ads.showRewardedVideo([&](bool completed) { calls.push_back(completed); });
    for (float dt : c.frames) ads.update(dt);
    // Even a finished countdown reports nothing until the overlay is closed.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ads.overlay().secondsLeft == 0.0f, c.completed);
    ads.closeOverlay();
    EXPECT_EQ(calls, std::vector<bool>{c.completed});
  }
}

TEST(AdsService, SecondRewardedFormNamesTheNetwork) {
  AdsService ads;
  ads.setRewardedSeconds(1.0f);
  std::string network;
  bool done = false;
  // A callback with two parameters selects the other overload.
  ads.showRewardedVideo([&](bool completed, std::string name) {
    done = completed;
    network = std::move(name);
  });
  EXPECT_EQ(ads.overlay().kind, AdsOverlayKind::Rewarded);
  // Overshoots the one-second countdown, which must still count as complete.
  ads.update(1.5f);
  ads.closeOverlay();
  EXPECT_TRUE(done);
  EXPECT_EQ(network, AdsService::kNetworkName);
}

TEST(AdsService, CallbackMayShowTheNextAd) {
  AdsService ads;
  // The callback runs inside closeOverlay, so the closed ad has to be cleared before the call.
  // Cleared afterwards, it would block the new ad or wipe it out.
  ads.showInterstitial([&] { ads.showRewardedVideo([](bool) {}); });
  ads.closeOverlay();
  EXPECT_EQ(ads.overlay().kind, AdsOverlayKind::Rewarded);
}

}  // namespace
}  // namespace rd
