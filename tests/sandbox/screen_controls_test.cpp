// The sandbox screen: the first-start coins, zoom, the special power's reload gauge, the barrel
// slider, the interstitial timer, time scale switches, weather, item pages, the free-camera mode and
// the rewarded video.
#include <algorithm>
#include <functional>
#include <regex>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/services/ads_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "sandbox/camera_pin.h"
#include "sandbox/follow_camera.h"
#include "sandbox/new_ui.h"
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox/special_power.h"
#include "sandbox/tank_control.h"
#include "sandbox_fixture.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using ScreenTest = SandboxTest;

// Starts from 50 coins to show that the grant is added to the balance and does not replace it: 50
// + 1000 = 1050. The second load finds the first-time mark already at 1 and has to leave the coins
// alone.
TEST_F(ScreenTest, TheFirstStartGrantsAThousandCoinsOnce) {
  keys::kCoins.write(50);
  start();
  EXPECT_EQ(keys::kCoins.read(), 1050);
  EXPECT_EQ(keys::kFirstTime.read(), 1);
  ASSERT_TRUE(engine.loadScene("Sandbox"));
  run(0.1f);
  EXPECT_EQ(keys::kCoins.read(), 1050);
}

// The limit is tested on the size before the step of 10: 25 goes to 15, and 15 is refused. Exactly
// 20 is still allowed, so zooming in can reach 10.
TEST_F(ScreenTest, ZoomInStopsBelowTwentyAndZoomOutHasNoLimit) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  struct Step {
    void (UIForFreeToPlay::*press)();
    float size;
  } steps[] = {{&UIForFreeToPlay::ZommIn, 15}, {&UIForFreeToPlay::ZommIn, 15}, {&UIForFreeToPlay::ZoomOut, 25},
               {&UIForFreeToPlay::ZoomOut, 35}, {&UIForFreeToPlay::ZoomOut, 45}, {&UIForFreeToPlay::ZommIn, 35}};
  ASSERT_EQ(m.Cam->OrthographicSize, 25);
  // The steps build on each other; each expected size starts from the one the previous press left.
  for (auto& s : steps) {
    (ui.*s.press)();
    EXPECT_EQ(m.Cam->OrthographicSize, s.size);
  }
  m.Cam->OrthographicSize = 20;
  ui.ZommIn();
  EXPECT_EQ(m.Cam->OrthographicSize, 10);
  // The main camera takes over the rig's size during a frame, so it can't be compared right after
  // the press.
  engine.frame(kFrame);
  EXPECT_EQ(Camera::main()->orthographicSize, 10);  // the rig gives the main camera its size
}

// Second k adds k / reload to the gauge. With a reload time of 10 that is 0.1, then 0.2, 0.3 and
// 0.4 more, giving 0.1, 0.3, 0.6 and 1.0: full after four seconds, not ten. With 3 it is 1/3 and
// then 2/3 more.
TEST_F(ScreenTest, ThePowerGaugeRefillsByOneTwoThreeTimesOneOverTheReloadTimePerSecond) {
  struct Case {
    float reload;
    std::vector<float> fillEachSecond;  // after 1, 2, 3 ... seconds; the last is full
  } cases[] = {{10, {0.1f, 0.3f, 0.6f, 1.0f}}, {3, {1 / 3.0f, 1.0f}}, {1, {1.0f}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.reload);
    // Loads the scene afresh for each case, so no half-filled gauge or earlier tank carries over.
    Manger& m = start();
    UIForFreeToPlay& ui = screen();
    m.SpawnThisItem(4, 0);
    Object* tank = m.SpawnedItems.back().get();
    tank->getComponentInChildren<SpecialPower>()->PowerReloadTime = c.reload;
    m.ChangeMainPlayer(tank);
    auto* gauge = ui.SpicalPower->getComponent<UiImage>();
    auto* button = ui.SpicalPower->getComponent<Button>();
    ui.SpicalPowerButton();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(gauge->fillAmount(), 0);
    for (size_t s = 0; s < c.fillEachSecond.size(); ++s) {
      run(0.5f);
      // The gauge jumps once per second and does not glide, so half way through a second it must
      // still show the previous second's value, or 0 in the first.
      EXPECT_NEAR(gauge->fillAmount(), s == 0 ? 0 : c.fillEachSecond[s - 1], 1e-5) << "half way into second " << s + 1;
      run(0.5f);
      EXPECT_NEAR(gauge->fillAmount(), c.fillEachSecond[s], 1e-5) << "after second " << s + 1;
      // The button must stay locked through every partial fill and come back only in the second
      // that fills the gauge.
      EXPECT_EQ(button->interactable, s + 1 == c.fillEachSecond.size());
    }
  }
}

// A value beyond ten degrees is ignored, not clamped: after 3, a slider value of 15 leaves the
// barrel at 3. The cases therefore depend on their order. Angles read back from 0 to 360, so -10
// appears as 350.
TEST_F(ScreenTest, TheBarrelTurnsOnlyWithinTenDegreesEitherWay) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  m.SpawnThisItem(3, 0);
  Object* tank = m.SpawnedItems.back().get();
  m.ChangeMainPlayer(tank);
  Object* barrel = tank->getComponent<TankControl>()->Barrel.get();
  auto* slider = ui.BarrelMove->getComponent<Slider>();
  struct Case {
    float value, angle;
  } cases[] = {{10, 10}, {10.5f, 10}, {-10, 350}, {-11, 350}, {3, 3}, {15, 3}, {0, 0}};
  for (auto& c : cases) {
    // Sets the value silently, so that the explicit BarrelMoveChange() call is what moves the
    // barrel.
    slider->setValueWithoutNotify(c.value);
    ui.BarrelMoveChange();
    EXPECT_NEAR(barrel->localRotationZ(), c.angle, 1e-3) << c.value;
  }
}

// The wait can take 80 values, and 300 seeds are enough for both ends, 100 and 179, to turn up.
// Fixed seeds make the draws the same on each run.
TEST_F(ScreenTest, TheInterstitialWaitIsDrawnFromOneHundredToOneSeventyNineSeconds) {
  const std::regex line("Next interstitial in (\\d+) s");
  int low = 1000, high = 0;
  for (unsigned seed = 0; seed < 300; ++seed) {
    // Seeds before the load because the wait is drawn, and logged, as the scene starts.
    Random::seed(seed);
    LogCapture log;
    ASSERT_TRUE(engine.loadSceneNow("Sandbox"));
    engine.frame(kFrame);
    std::smatch match;
    std::string text = log.text();
    ASSERT_TRUE(std::regex_search(text, match, line)) << text;
    int wait = std::stoi(match[1]);
    low = std::min(low, wait);
    high = std::max(high, wait);
  }
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 179);
}

TEST_F(ScreenTest, TheInterstitialComesWhenItsWaitIsOverInGameTime) {
  Object* facade = engine.scene().createObject("Ads");
  facade->addComponent<EasyAds>();
  ads().setMode(AdsMode::Interstitial);
  // The capture has to be open before start(), since the drawn wait is read back from the line
  // logged there.
  LogCapture log;
  start();
  std::smatch match;
  std::string text = log.text();
  ASSERT_TRUE(std::regex_search(text, match, std::regex("Next interstitial in (\\d+) s")));
  int wait = std::stoi(match[1]);
  // Slow motion halves game time: the wait takes twice as long.
  find("/Canvas").getComponent<NewUI>()->SlowMo();
  // With a wait of 120, 239.5 real seconds are 119.75 game seconds, just short of it. The extra
  // second below brings game time to 120.25 and the ad is due.
  run(2.0f * wait - 0.5f);
  EXPECT_EQ(ads().overlay().kind, AdsOverlayKind::None);
  run(1.0f);
  EXPECT_EQ(ads().overlay().kind, AdsOverlayKind::Interstitial);
  ads().closeOverlay();
  ads().setMode(AdsMode::All);
}

// Resuming writes 1 and does not return to the 0.5 from before the pause, while the slow-motion
// mark stays set. The next SlowMo() press therefore counts as switching off: the scale stays at 1,
// and the tint and label are cleared.
TEST_F(ScreenTest, PauseAndSlowMotionShareTheTimeScaleAndTheLastSwitchWins) {
  start();
  NewUI& ui = *find("/Canvas").getComponent<NewUI>();
  Time& time = engine.time();
  Object& pause = find("/Canvas/Pause");
  Object& label = find("/Canvas/Slow Motion Label");
  auto* slomo = ui.SlomoBtn.get();
  ui.SlowMo();
  EXPECT_FLOAT_EQ(time.timeScale, 0.5f);
  EXPECT_EQ(slomo->color, ui.ColorButtonPress);
  EXPECT_TRUE(label.activeSelf());
  ui.PauseGame();
  EXPECT_FLOAT_EQ(time.timeScale, 0.0001f);
  EXPECT_TRUE(pause.activeSelf());
  ui.ResumeGame();
  EXPECT_FLOAT_EQ(time.timeScale, 1);
  EXPECT_FALSE(pause.activeSelf());
  EXPECT_TRUE(ui.SlowMoIsOn);  // still marked, still tinted
  EXPECT_EQ(slomo->color, ui.ColorButtonPress);
  ui.SlowMo();
  EXPECT_FLOAT_EQ(time.timeScale, 1);
  EXPECT_EQ(slomo->color, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(label.activeSelf());
}

// Snow is pressed straight after rain, so its button has to switch the rain off as well as the
// snow on.
TEST_F(ScreenTest, WeatherButtonsShowRainOrSnowOrNeither) {
  start();
  NewUI& ui = *find("/Canvas").getComponent<NewUI>();
  Object& rain = find("/Weather/Rain");
  Object& snow = find("/Weather/Snow");
  struct Case {
    void (NewUI::*press)();
    bool rain, snow;
  } cases[] = {{&NewUI::Rain, true, false}, {&NewUI::Snow, false, true}, {&NewUI::Sun, false, false}};
  for (auto& c : cases) {
    (ui.*c.press)();
    EXPECT_EQ(rain.activeSelf(), c.rain);
    EXPECT_EQ(snow.activeSelf(), c.snow);
  }
}

TEST_F(ScreenTest, TheItemPanelShowsOnePageAtATimeInItsScrollView) {
  start();
  NewUI& ui = *find("/Canvas").getComponent<NewUI>();
  ui.ItemShow();
  EXPECT_TRUE(ui.ItemUI->activeSelf());
  EXPECT_FALSE(ui.ItemShowButton->activeSelf());
  ui.AllItemShow(1);
  EXPECT_FALSE(ui.AllItemsUi[0]->activeSelf());
  EXPECT_TRUE(ui.AllItemsUi[1]->activeSelf());
  // The scroll view must be pointed at the new page too; otherwise it would go on scrolling the
  // hidden one.
  EXPECT_EQ(ui.scrollRect->content.get(), ui.AllItemsUi[1]->getComponent<RectTransform>());
  ui.ItemClose();
  EXPECT_FALSE(ui.ItemUI->activeSelf());
  EXPECT_TRUE(ui.ItemShowButton->activeSelf());
}

TEST_F(ScreenTest, TheFreeCameraModeHidesTheScreenAndLeavingItKeepsTheView) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  m.SpawnThisItem(2, 0);
  Object* car = m.SpawnedItems.back().get();
  engine.frame(kFrame);
  // A car is made the main player so that the mode has driving controls to hide and a controller
  // to disable.
  m.ChangeMainPlayer(car);
  ui.MoveCamera();
  Object& rig = m.Cam->object();
  EXPECT_FALSE(rig.activeSelf());
  EXPECT_TRUE(ui.cameraPin->object().activeSelf());
  EXPECT_FALSE(ui.CarControll->activeSelf());
  EXPECT_FALSE(car->getComponent<carControllers>()->enabled());
  EXPECT_TRUE(ui.ExitCameraBtn->activeSelf());
  for (auto& b : ui.AllButtons) EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(ui.NewUICanvas->enabled());

  Camera* main = Camera::main();
  main->object().setPosition({40, -3, -10});  // where a pan left it
  ui.ExitMoveCamer();
  // Runs a frame with the rig active again. Follow is off by then, so the rig must leave the
  // camera where the pan put it and not pull it back to the car.
  engine.frame(kFrame);
  EXPECT_TRUE(rig.activeSelf());
  EXPECT_FALSE(m.Cam->Follow);
  EXPECT_EQ(main->object().position(), Vec3(40, -3, -10));
  EXPECT_FALSE(ui.cameraPin->object().activeSelf());
  EXPECT_FALSE(ui.ExitCameraBtn->activeSelf());
  for (auto& b : ui.AllButtons) EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(ui.NewUICanvas->enabled());
  EXPECT_EQ(m.MainPlayer.get(), car);
}

// Each press is a function that looks up its screen when called, because start() loads a new scene
// per case and a reference taken earlier would point into the old one.
TEST_F(ScreenTest, ExitClearAndHomeLeaveForTheirScenesInNormalTime) {
  struct Case {
    std::function<void()> press;
    const char* scene;
  } cases[] = {
      {[this] { screen().Exit(); }, "Boot"},  // build index 0
      {[this] { find("/Canvas").getComponent<NewUI>()->ClearAllItem(); }, "Game"},
      {[this] { find("/Canvas").getComponent<NewUI>()->ExitGame(); }, "Main"},
  };
  for (auto& c : cases) {
    start();
    // Pausing leaves the time scale at 0.0001, so a scene opened from here would almost stand
    // still unless leaving restores it to 1.
    find("/Canvas").getComponent<NewUI>()->PauseGame();  // left from the pause panel
    c.press();
    engine.frame(kFrame);
    EXPECT_EQ(engine.scene().name(), c.scene);
    EXPECT_EQ(engine.time().timeScale, 1.0f) << c.scene << " opens paused";
    EXPECT_EQ(engine.time().fixedDeltaTime, 0.02f);
  }
}

// The payment does not depend on the argument: true takes 300 to 500, and false takes 500 to 700.
TEST_F(ScreenTest, EveryRewardedVideoCallbackPaysTwoHundredAndRefreshesTheShop) {
  start();
  keys::kCoins.write(300);
  Object& reward = find("/Canvas/Shop/Reward");
  for (bool completed : {true, false}) {
    // The first callback hides the reward object, so it is shown again for the second round to
    // have something to hide.
    reward.setActive(true);
    LogCapture log;
    int before = keys::kCoins.read();
    screen().CompleteMethod(completed);
    // The logged figure is the balance before the payment. The line break at the end of the search
    // text keeps 300 from matching a longer number such as 3000.
    EXPECT_TRUE(log.contains("Rewarded Video Done = " + std::to_string(before) + "\n"));
    EXPECT_EQ(keys::kCoins.read(), before + 200);
    EXPECT_FALSE(reward.activeSelf());
  }
}

}  // namespace
}  // namespace rd::test
