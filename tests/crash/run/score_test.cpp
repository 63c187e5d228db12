/*
 * Checks how a run's points are made, shown and paid out. A hit's squared speed becomes points,
 * the run manager adds up its counters on each frame and writes the labels, and ending the run
 * adds the sum to the stored coins. The manager also drives the engine's time scale and physics
 * step, which outlive the object and so have to be put back. The fixture wires the labels before
 * any frame runs, and the tests let one frame pass before they change counters.
 */
#include "../crash_fixture.h"
#include "crash/run/game_controller.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/score_total.h"
#include "crash/stickman/body.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using crash::Body;
using crash::GameController;
using crash::IGameManager;
using crash::ScoreTotal;

TEST(CrashHitScore, SquaredSpeedWeightedByLevelAndVehicle) {
  struct Case {
    float v;
    int level, vehicle, points;
  } cases[] = {
      {5000, 0, 0, 1}, {4999, 0, 0, 0}, {70.7f * 70.7f, 0, 0, 0}, {70.8f * 70.8f, 0, 0, 1},
      {5000, 2, 1, 6}, {2500, 2, 1, 3}, {900, 3, 8, 13}, {0, 5, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Body::hitScore(c.v, c.level, c.vehicle), c.points) << c.v << " at " << c.level << "/" << c.vehicle;
}

TEST(CrashScoreTotal, GroupsDigitsInThrees) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"0", "0"}, {"999", "999"}, {"1000", "1 000"}, {"100000", "100 000"}, {"1234567", "1 234 567"}};
  for (const Case& c : cases) EXPECT_EQ(ScoreTotal::SpaceString(c.in), c.out);
}

class RunManagerTest : public CrashTest {
protected:
  RunManagerTest() {
    Object* o = make("Manager");
    controller = o->addComponent<GameController>();
    manager = o->addComponent<IGameManager>();
    for (auto* label : {&limbs, &air, &total}) *label = make("Label")->addComponent<UiText>();
    manager->_txtscoreBodyParts = limbs;
    manager->_txtscoreInFly = air;
    manager->_txtcurentScore = total;
  }
  IGameManager* manager = nullptr;
  GameController* controller = nullptr;
  UiText *limbs = nullptr, *air = nullptr, *total = nullptr;
};

// Limbs count 4 points each and air time 30 a second: 10 + 4 + 3 * 4 = 26, then 2.5 * 30 = 75 more
// makes 101. The label cuts the time to whole seconds, but the points use the full 2.5.
TEST_F(RunManagerTest, SumsHitsFracturesLimbsAndAirTimeOneFrameLate) {
  frame();
  manager->scoreBodyParts = 3;
  manager->scoreUdary = 10;
  manager->scorePerelomy = 4;
  manager->flyTime = 2.5f;
  frame();
  EXPECT_EQ(manager->curentScore, 26);  // the air time of the frame before: none yet
  frame();
  EXPECT_EQ(manager->curentScore, 101);
  EXPECT_EQ(limbs->text, "12 (3 parts)");
  EXPECT_EQ(air->text, "75 (2 sec.)");
  EXPECT_EQ(total->text, "101");
}

TEST_F(RunManagerTest, FinishPaysOnceAndFreezesTheScore) {
  keys::kCoins.write(50);
  frame();
  manager->scoreUdary = 30;
  frame();
  keys::kCoins.write(70);  // another writer since the scene started: re-read, not overwritten
  // 70 + 30 = 100. Paying from the balance seen at the start would give 80, and paying on both
  // calls 130.
  manager->EndRun();
  manager->EndRun();
  EXPECT_EQ(keys::kCoins.read(), 100);
  manager->scoreUdary = 90;
  frame();
  EXPECT_EQ(manager->curentScore, 30);
  EXPECT_EQ(total->text, "30");
}

// The sum would pass the largest 32-bit int by 953, so the balance has to stop at 2147483647
// instead of wrapping to a negative number.
TEST_F(RunManagerTest, PaidScoreSaturatesInsteadOfOverflowing) {
  keys::kCoins.write(2147483600);
  frame();
  manager->scoreUdary = 1000;
  frame();
  manager->EndRun();
  EXPECT_EQ(keys::kCoins.read(), 2147483647);
}

TEST_F(RunManagerTest, SlowMotionPauseAndTheTimeLeftBehind) {
  struct Case {
    float slider;
    bool pause;
    float scale, step;
  } cases[] = {{1.7f, false, 0.3f, 0.006f}, {1.0f, false, 1.0f, 0.02f}, {1.9f, false, 0.1f, 0.002f}, {1.7f, true, 0.0f, -1}};
  for (const Case& c : cases) {
    keys::kSliderSlowMo.write(c.slider);
    Object* o = make("Run");
    auto* m = o->addComponent<IGameManager>();
    frame();
    m->slowMo = true;
    m->_pause = c.pause;
    frame();
    EXPECT_NEAR(engine.time().timeScale, c.scale, 1e-5f) << c.slider;
    if (c.step > 0) {
      EXPECT_NEAR(engine.time().fixedDeltaTime, c.step, 1e-5f) << c.slider;
    }
    engine.scene().destroy(o);
    manager->slowMo = false;
    frame();
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.02f);
  }
  Object* o = make("Leaving");
  auto* m = o->addComponent<IGameManager>();
  frame();
  m->_pause = true;
  frame();
  engine.scene().destroy(o);
  // With both managers gone nobody is left to correct the time scale on later frames, so the
  // paused one must restore it as it leaves, or whatever runs next would stand still.
  engine.scene().destroy(&manager->object());
  frame();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(RunManagerTest, EveryThirdInterstitialCall) {
  int shown = 0;
  for (int call = 1; call <= 9; ++call) {
    int before = controller->countAds;
    controller->ShowIntersitial3x();
    // Nothing visible marks an ad here, so it is inferred from the counter: a call entered at 2 is
    // the third one and sets the count back to 0. Nine calls give the 3rd, 6th and 9th.
    if (before == 2) ++shown;
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(controller->countAds, 0);
}

}  // namespace
}  // namespace rd::test
