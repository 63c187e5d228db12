// The level progress: the table read from the store, what a finished level writes back, and the
// level buttons' scene names.
#include "kids/button_script.h"
#include "kids/game_controller_santa.h"
#include "kids/level_detail.h"
#include "kids_fixture.h"
#include "platform/core/log.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using kids::GameControllerSanta;
using kids::LevelController;

using ProgressTest = KidsTest;

// Finishes the level named `scene` with `stars` stars and runs the frame that records it.
GameControllerSanta& finish(Engine& engine, const std::string& scene, int stars) {
  // The scene gets its identity before the controller exists, so the controller can tell its level
  // from the first frame on. The two statics are set only after that first frame, and the second
  // frame acts on them. Callers must load or seed the store first if they care what the finish is
  // compared with.
  engine.scene().setIdentity(scene, 3);
  auto* c = engine.scene().createObject("Controller")->addComponent<GameControllerSanta>();
  // Three pictures, indexed 0 to 2 by star count. A higher count has no entry of its own, which
  // the test with 5 stars relies on.
  c->listClearedLevel = {{"cleared_0"}, {"cleared_1"}, {"cleared_2"}};
  engine.frame(KidsTest::kFrame);
  GameControllerSanta::star = stars;
  GameControllerSanta::isFinish = true;
  engine.frame(KidsTest::kFrame);
  return *c;
}

// In each row of levelInfo, entry 0 is the lock (0 open, 1 locked) and entry 1 the star count.
// With nothing stored, levels 2 to 20 must come out locked while level 1 is open.
TEST_F(ProgressTest, AnEmptyStoreOpensOnlyTheFirstLevel) {
  LevelController::loadProgress();
  EXPECT_EQ(LevelController::levelInfo[1][0], 0);
  for (int n = 2; n <= 20; ++n) EXPECT_EQ(LevelController::levelInfo[n][0], 1) << "level " << n;
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(LevelController::levelInfo[n][1], 0) << "level " << n;
  EXPECT_EQ(LevelController::levelInfo[21][0], 0);  // never stored: open, no stars
}

TEST_F(ProgressTest, EveryStoredRowRoundTripsAndTheFirstLevelIsAlwaysOpen) {
  for (int n = 1; n <= 20; ++n) {
    // Odd levels are stored as locked and even ones as open, with stars running from 0 to 3. Level
    // 3, for example, gets lock 1 and 3 stars. Level 1 is therefore stored as locked too, and the
    // load has to override that.
    keys::kLevelState[n].write(n % 2);
    keys::kLevelStar[n].write(n % 4);
  }
  LevelController::loadProgress();
  EXPECT_EQ(LevelController::levelInfo[1][0], 0);  // stored as locked
  for (int n = 2; n <= 20; ++n) {
    EXPECT_EQ(LevelController::levelInfo[n][0], n % 2) << "level " << n;
    EXPECT_EQ(LevelController::levelInfo[n][1], n % 4) << "level " << n;
  }
}

TEST_F(ProgressTest, AFinishKeepsTheBestStarsOpensTheNextLevelAndSurvivesAReload) {
  // bestBefore is what the store holds, stars is what this finish earns, and bestAfter is the
  // larger of the two.
  struct Case {
    const char* scene;
    int bestBefore, stars, bestAfter;
    bool opensNext;
  } cases[] = {
      {"Level003", 3, 2, 3, true},   // fewer stars than before: the best stays, the next still opens
      {"Level003", 1, 2, 2, true},
      {"Level019", 0, 2, 2, true},   // the last levels are kept too
      {"Level20", 0, 1, 1, false},   // nothing after the last level
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once per test, so the loop calls it again for each row. Unloading the
    // scene then removes the controller that the previous row created.
    SetUp();
    engine.scene().unloadAll();
    const int id = GameControllerSanta::levelNumberOf(c.scene);
    // The old best goes into the store before loadProgress, so the table already holds it when the
    // finish is recorded.
    keys::kLevelStar[id].write(c.bestBefore);
    LevelController::loadProgress();
    finish(engine, c.scene, c.stars);
    EXPECT_EQ(keys::kLevelStar[id].read(), c.bestAfter) << c.scene;
    // For Level20 this reads entry 21, so the key table must reach one past the last level. It
    // still reads 1, which shows that the finish opened nothing there.
    EXPECT_EQ(keys::kLevelState[id + 1].read(), c.opensNext ? 0 : 1) << c.scene;
    // Loading again refills the table from the store, so the checks below prove that the result
    // was stored and not just changed in memory.
    LevelController::loadProgress();
    EXPECT_EQ(LevelController::levelInfo[id][1], c.bestAfter) << c.scene;
    if (c.opensNext) {
      EXPECT_EQ(LevelController::levelInfo[id + 1][0], 0) << c.scene;
    }
  }
}

// The controller clears isFinish once it has handled it and keeps OneTime set, so raising isFinish
// again has no effect.
TEST_F(ProgressTest, ALevelFinishesOnceAndShowsThePictureForItsStars) {
  LevelController::loadProgress();
  GameControllerSanta& c = finish(engine, "Level002", 2);
  EXPECT_TRUE(c.OneTime);
  EXPECT_NE(engine.scene().find("Cleared2"), nullptr);
  EXPECT_FALSE(GameControllerSanta::isFinish);

  GameControllerSanta::star = 1;
  GameControllerSanta::isFinish = true;  // the fruit arrives after the goal was reached
  engine.frame(kFrame);
  // The stored best would stay at 2 in any case, since 1 star is fewer. The absent picture is what
  // shows that the second finish was ignored.
  EXPECT_EQ(engine.scene().find("Cleared1"), nullptr);
  EXPECT_EQ(keys::kLevelStar[2].read(), 2);
}

TEST_F(ProgressTest, NumbersOutsideTheTablesGiveOneLineAndASafeDefault) {
  LevelController::loadProgress();
  {
    LogCapture log;
    finish(engine, "Level003", 5);  // more stars than pictures: the last picture
    EXPECT_TRUE(log.contains("no cleared-level picture for 5 stars; showing the one for 2")) << log.text();
    EXPECT_NE(engine.scene().find("Cleared2"), nullptr);
  }
  // Removes the first controller and its Cleared2 picture before another level is finished.
  engine.scene().unloadAll();
  {
    LogCapture log;
    finish(engine, "Level120", 1);  // a level past the table records nothing
    EXPECT_TRUE(log.contains("level 120 is outside the progress table")) << log.text();
  }
  auto& icon = add<kids::LevelDetail>("Icon");
  icon.id = 2;
  // Written straight into the table, with no load afterwards, so the icon meets the count of 7
  // when its frame runs.
  LevelController::levelInfo[2] = {0, 7, 0};  // a star count with no picture
  LogCapture log;
  engine.frame(kFrame);
  EXPECT_TRUE(log.contains("no star picture for 7 stars")) << log.text();
}

// Nothing here calls loadProgress, so the controller has to fill the table itself. Level 2 is
// stored as open while level 3 is left unstored and must come out locked.
TEST_F(ProgressTest, ALevelStartedWithoutTheEntrySceneReadsTheStore) {
  keys::kLevelState[2].write(0);
  keys::kLevelStar[1].write(3);
  engine.scene().setIdentity("Level001", 3);
  add<GameControllerSanta>("Controller");
  engine.frame(kFrame);
  EXPECT_EQ(LevelController::levelInfo[2][0], 0);
  EXPECT_EQ(LevelController::levelInfo[3][0], 1);
  EXPECT_EQ(LevelController::levelInfo[1][1], 3);
}

// Levels 1 to 19 are padded to three digits, but 20 becomes plain "Level20". A number outside 1 to
// 20, a leading zero, a missing number or trailing text gives an empty name.
TEST(KidsNames, LevelNumbersAndSceneNames) {
  struct Case {
    const char* button;
    const char* scene;
  } buttons[] = {{"btnLevel1", "Level001"}, {"btnLevel9", "Level009"}, {"btnLevel10", "Level010"},
                 {"btnLevel19", "Level019"}, {"btnLevel20", "Level20"}, {"btnLevel0", ""},
                 {"btnLevel21", ""},         {"btnLevel09", ""},        {"btnLevel", ""},
                 {"btnPlay", ""},            {"btnLevel3x", ""}};
  for (const Case& c : buttons) EXPECT_EQ(kids::ButtonScript::levelSceneFor(c.button), c.scene) << c.button;

  // The way back accepts both the padded and the plain form. Zero means that the scene is not a
  // numbered level, as with "Level3b", where text follows the digits.
  struct Number {
    const char* scene;
    int id;
  } numbers[] = {{"Level007", 7}, {"Level20", 20}, {"Level001", 1}, {"ChooseLevel", 0}, {"Level", 0},
                 {"Level3b", 0}};
  for (const Number& n : numbers) EXPECT_EQ(GameControllerSanta::levelNumberOf(n.scene), n.id) << n.scene;
}

}  // namespace
}  // namespace rd::test
