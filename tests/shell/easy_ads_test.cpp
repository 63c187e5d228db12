// The ads facade: one for the run, the interstitial's fallback, banners only when asked.
#include "platform/core/scene_data.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

using EasyAdsTest = ShellTest;

TEST_F(EasyAdsTest, ASecondFacadeDestroysItselfAndTheFirstSurvivesLoads) {
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  // Taken while the first scene is live, so the later checks compare against this facade and not
  // against whatever the static instance holds by then.
  Ref<EasyAds> first = EasyAds::instance;
  Ref<Object> firstObject = &at("Ads");
  ASSERT_TRUE(first);
  frame();
  EXPECT_TRUE(ads().initialized());
  ASSERT_EQ(engine.scene().name(), "Hub");
  // The hub has just been loaded with a facade of its own; this extra frame lets that copy remove
  // itself before the count.
  frame();
  EXPECT_EQ(EasyAds::instance.get(), first.get());
  EXPECT_TRUE(firstObject);
  EXPECT_EQ(engine.scene().findObjectsOfType<EasyAds>().size(), 1u) << "the hub's copy is gone";
}

TEST_F(EasyAdsTest, ShowInterstitialFallsBackToARewardedVideoThatGrantsNothing) {
  struct Case {
    AdsMode mode;
    AdsOverlayKind shown;
  };
  // The mode decides which kinds of ad are ready. An interstitial wins when it is available, the
  // rewarded video is taken only in its absence, and with neither ready the call shows nothing.
  const Case cases[] = {
      {AdsMode::All, AdsOverlayKind::Interstitial},
      {AdsMode::Interstitial, AdsOverlayKind::Interstitial},
      {AdsMode::Rewarded, AdsOverlayKind::Rewarded},
      {AdsMode::None, AdsOverlayKind::None},
  };
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  keys::kCoins.write(50);
  for (const Case& c : cases) {
    resetAds();
    ads().setMode(c.mode);
    EasyAds::instance->ShowInterstitial();
    EXPECT_EQ(ads().overlay().kind, c.shown) << static_cast<int>(c.mode);
    // The video has to play through before it is closed; otherwise the unchanged balance below
    // would prove nothing about its completion.
    ads().update(1.0f);  // watched to the end
    ads().closeOverlay();
  }
  EXPECT_EQ(keys::kCoins.read(), 50);
  // The one key is the coin balance written above.
  EXPECT_EQ(settings().toJson().size(), 1u) << "the facade's completion writes nothing";
}

TEST_F(EasyAdsTest, BannersShowAtTheBottomAndHideOnlyWhenShown) {
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  EasyAds& facade = *EasyAds::instance;
  // Hiding before any banner was shown, and again after it is already hidden, must leave the
  // screen without one.
  facade.hideBanner();
  EXPECT_FALSE(ads().bannerOnScreen());
  facade.showBanner();
  EXPECT_TRUE(ads().bannerOnScreen());
  // The top edge is the screen height less the banner's: 720 - 50 = 670.
  EXPECT_EQ(ads().bannerRect(1280, 720), (AdsRect{0, 670, 1280, 50})) << "full width, bottom edge";
  facade.hideBanner();
  EXPECT_FALSE(ads().bannerOnScreen());
  facade.hideBanner();
  EXPECT_FALSE(ads().bannerOnScreen());
}

TEST_F(EasyAdsTest, RewardedVideoPlaysOnlyWhenOneIsReady) {
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  // Only an interstitial is ready here. Unlike ShowInterstitial, this call has no fallback to the
  // other kind, so nothing appears.
  ads().setMode(AdsMode::Interstitial);
  EasyAds::instance->RewardedVideo();
  EXPECT_EQ(ads().overlay().kind, AdsOverlayKind::None);
  ads().setMode(AdsMode::Rewarded);
  EasyAds::instance->RewardedVideo();
  EXPECT_EQ(ads().overlay().kind, AdsOverlayKind::Rewarded);
}

}  // namespace
}  // namespace rd::test
