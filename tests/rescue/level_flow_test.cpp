/*
 * Takes a level through its outcomes: the stock it starts with, the won and lost panels, coins,
 * the rewarded rescue, pause, the way to the next level, and the shop and unlock buttons. Tests
 * change the manager or call the screen's handlers, run frames to let the delays pass, then read
 * the panels and the stored keys. Coins and won levels live in the settings, which outlast a
 * scene, so tests that loop over cases and check them open the settings anew before starting the
 * level.
 */
#include <functional>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "rescue/level_data.h"
#include "rescue/screens/death_level.h"
#include "rescue/screens/level_unlock.h"
#include "rescue_fixture.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using rescue::GameManager;

class LevelFlowTest : public RescueTest {};

// The first two scenes take their knives from the level data. Stray has no entry there, so it
// falls back to the default number and says so in the log, yet it is otherwise playable.
TEST_F(LevelFlowTest, LevelStartsWithItsOwnThrowablesAndEnemies) {
  struct Case {
    const char* scene;
    int knives;
    const char* line;  // a log line the start must write, or nullptr
  };
  const Case cases[] = {
      {"RescueA", 2, nullptr},
      {"RescueB", 1, nullptr},
      {"Stray", GameManager::kDefaultKnives, "no level data for scene \"Stray\""},
  };
  for (const Case& c : cases) {
    // Has to exist before the level starts, because the line it looks for is written during the
    // start.
    LogCapture log;
    startLevel(c.scene);
    EXPECT_EQ(manager().KnifeOfLevel, c.knives) << c.scene;
    EXPECT_EQ(manager().BadPeopleInScene, 2) << c.scene;
    EXPECT_TRUE(manager().IsKnife) << c.scene;
    EXPECT_NE(at("Enemy1").find("Ragdoll/CharChest"), nullptr) << c.scene;
    if (c.line) {
      EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
  }
}

// What happens when, and what the level ends as. Each step runs after the previous one's wait.
struct Step {
  float after;  // seconds to run first
  std::function<void()> act;
};

// Running out of knives starts a 2 second wait, and the last death a 1 second one. In the third
// case the knives go at 0 and the enemies at 1.0, so the level is won although the loss was
// already pending. In the fifth they die at 2.2, after the lost panel, and neither the win nor the
// 150 coins may follow.
TEST_F(LevelFlowTest, WonAndLostPanelsComeAtTheirTimesAndALostLevelStaysLost) {
  auto killAll = [this] {
    enemy(1).markDead();
    enemy(2).markDead();
  };
  auto outOfKnives = [this] { manager().KnifeOfLevel = 0; };
  auto innocentHit = [this] { manager().InnocentHit(); };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool won, lost;
    int coins;
  };
  const std::vector<Case> cases = {
      {"enemies left when the knives run out: lost after 2 s", {{0, outOfKnives}, {1.9f, {}}}, false, false, 0},
      {"... and lost it is at 2 s", {{0, outOfKnives}, {2.1f, {}}}, false, true, 0},
      {"the last throw kills in time: won", {{0, outOfKnives}, {1.0f, killAll}, {2.0f, {}}}, true, false, 150},
      {"won 1 s after the last death, not before", {{0, killAll}, {0.9f, {}}}, false, false, 0},
      {"a death after the lost panel changes nothing", {{0, outOfKnives}, {2.2f, killAll}, {3.0f, {}}}, false, true, 0},
      {"an innocent hit loses though no enemy is left",
       {{0, killAll}, {0, innocentHit}, {2.5f, {}}}, false, true, 0},
  };
  for (const Case& c : cases) {
    // The coin checks are absolute, so the 150 from a won case must not carry over into the next
    // one.
    openSettings("");
    startLevel();
    for (const Step& s : c.steps) {
      // Waits first and acts afterwards. A closing step with an empty action therefore just lets
      // time pass before the checks.
      run(s.after);
      if (s.act) s.act();
    }
    EXPECT_EQ(won(), c.won) << c.name;
    EXPECT_EQ(lost(), c.lost) << c.name;
    EXPECT_EQ(keys::kCoins.read(), c.coins) << c.name;
    // The win is stored under the scene's name, which is what later opens the next level's button.
    EXPECT_EQ(keys::levelWon("RescueA").read(), c.won ? 1 : 0) << c.name;
  }
}

// Deaths are reported at once but counted in a frame, so a repeat can come before or after the
// counting. Either one counted twice would take the number below zero.
TEST_F(LevelFlowTest, DeathsAreCountedOnceEach) {
  startLevel();
  enemy(1).markDead();
  enemy(1).markDead();  // reported twice before it is counted
  enemy(2).markDead();
  engine.frame(kFrame);
  EXPECT_EQ(manager().BadPeopleInScene, 0);
  enemy(1).markDead();  // a late report of a counted death
  run(0.5f);
  EXPECT_EQ(manager().BadPeopleInScene, 0);
}

TEST_F(LevelFlowTest, OnlyAWatchedVideoSavesALostLevelAndOnlyOnce) {
  startLevel();
  manager().KnifeOfLevel = 0;
  // Past the 2 second wait, so the lost panel is up before a video can save the level.
  run(2.2f);
  ASSERT_TRUE(lost());
  // An advert that was not watched to the end reports false and must change nothing.
  screen().OnCompleteRewardedAdToEarnCoins(false, "Simulated");
  EXPECT_TRUE(lost());
  EXPECT_FALSE(won());
  screen().OnCompleteRewardedAdToEarnCoins(true, "Simulated");
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
  // A second report for the same level must not pay again: the coins below stay at 150 and do not
  // become 300.
  screen().OnCompleteRewardedAdToEarnCoins(true, "Simulated");
  run(0.1f);
  EXPECT_EQ(keys::kCoins.read(), 150);
  EXPECT_EQ(keys::levelWon("RescueA").read(), 1);
}

TEST_F(LevelFlowTest, NextLevelGoesOnInTheTableAndFromTheLastBackToTheHub) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"RescueA", "RescueB"}, Case{"RescueB", "MainMenu"}}) {
    startLevel(c.from);
    screen().NextLevel();
    // The change of scene is not immediate; these frames let it happen before the name is read.
    run(0.2f);
    EXPECT_EQ(engine.scene().name(), c.to) << c.from;
  }
}

// Checks both halves of a pause: the game clock stands still, and the overlay takes the input
// until it is closed.
TEST_F(LevelFlowTest, PauseStopsTimeAndAsksForAnInterstitial) {
  startLevel();
  screen().PauseButton();
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_TRUE(at("Screen/Pause").activeSelf());
  EXPECT_FALSE(at("Screen/HUD").activeSelf());
  EXPECT_TRUE(ads().blockingInput());
  ads().closeOverlay();
  // Restarting has to restore the time scale, or the new attempt would begin frozen.
  screen().Restart();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
}

// With 199 coins the first purchase leaves 99, one short of the next price. The second must then
// take nothing, add nothing and show the low-coin panel.
TEST_F(LevelFlowTest, ExtraRagdollsCostAHundredCoinsEach) {
  startLevel();
  keys::kCoins.write(199);
  Object& panel = *engine.scene().createObject("Shop");
  Object& low = *engine.scene().createObject("Low", &panel);
  low.setActive(false);
  auto* shop = panel.addComponent<rescue::DeathLevel>();
  shop->RegdollDeath = {"rescue/extra"};
  shop->LowCoinPannel = &low;
  // Each value equals its own index, so the x of 1 found below shows which entry the first
  // purchase used.
  shop->XSpawnPostion = {0, 1, 2};
  // The shop looks up the player when it starts, so a frame has to pass before Next() can place
  // anything under him.
  engine.frame(kFrame);
  ASSERT_EQ(shop->Player.get(), &at("Player"));

  shop->Next();
  EXPECT_EQ(keys::kCoins.read(), 99);
  EXPECT_EQ(shop->NowRegdoll, 1);
  ASSERT_NE(at("Player").findChild("Extra"), nullptr);
  EXPECT_FLOAT_EQ(at("Player").findChild("Extra")->localPosition().x, 1.0f);
  EXPECT_FALSE(low.activeSelf());

  shop->Next();
  EXPECT_EQ(keys::kCoins.read(), 99);
  EXPECT_EQ(shop->NowRegdoll, 1);
  EXPECT_TRUE(low.activeSelf());
}

TEST_F(LevelFlowTest, ALevelButtonOpensOnceThePreviousLevelIsWon) {
  for (int won : {0, 1}) {
    openSettings("");
    // Written before the button's first frame, since that is when the lock is decided.
    if (won) keys::levelWon("RescueA").write(1);
    startLevel("RescueB");
    Object& button = *engine.scene().createObject("Level2");
    // An empty object whose name is all that matters: it matches the level key written above.
    Object& previous = *engine.scene().createObject("RescueA");
    Object& padlock = *engine.scene().createObject("Lock", &button);
    auto* click = button.addComponent<Button>();
    auto* unlock = button.addComponent<rescue::LevelUnlock>();
    unlock->PreviousLevel = &previous;
    unlock->lockImage = &padlock;
    engine.frame(kFrame);
    EXPECT_EQ(click->interactable, won == 1);
    EXPECT_EQ(padlock.activeSelf(), won == 0);
  }
}

}  // namespace
}  // namespace rd::test
