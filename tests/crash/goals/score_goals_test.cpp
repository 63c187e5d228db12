/*
 * Checks how a score turns into stars and what a finished run stores and shows. The threshold
 * function is tested on its own; the other tests build a manager, a level manager and a score
 * table, then play finished runs one after another. The runs share the settings store, which is
 * how a later run meets the best result of an earlier one.
 */
#include "../crash_fixture.h"
#include "crash/goals/score_goals.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/level_manager.h"
#include "platform/core/log.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using crash::ScoreGoals;

TEST(CrashStars, Thresholds) {
  // The cases sit on both sides of each target: 249 still earns one star and 250 earns two.
  const Vec3 goal{100, 250, 500};
  struct Case {
    int score, stars;
  } cases[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {499, 2}, {500, 3}, {100000, 3}, {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(ScoreGoals::starsFor(c.score, goal), c.stars) << c.score;
  // Targets out of order: the second is never earned before the first.
  EXPECT_EQ(ScoreGoals::starsFor(300, {400, 200, 600}), 0);
}

class ScoreGoalsTest : public CrashTest {
protected:
  ScoreGoalsTest() {
    manager = make("Manager")->addComponent<crash::IGameManager>();
    make("Levels")->addComponent<crash::LevelManager>()->curLevel = 1;
    goals = make("Table")->addComponent<ScoreGoals>();
    // Level 1 uses the second row, 100, 250 and 500; the first row belongs to level 0.
    goals->goals = {{10, 20, 30}, {100, 250, 500}};
    goals->_txtNext = make("Next")->addComponent<UiText>();
    frame();
  }
  // One finished run of `score` on a fresh score table.
  ScoreGoals* finishRun(int score) {
    // Finish goes down for a frame before the new table exists, so setting it again below is a new
    // finish and not the old one going on. The score is set before the flag, ready for the frame
    // that handles it.
    manager->finish = false;
    frame();
    auto* table = make("Table Again")->addComponent<ScoreGoals>();
    table->goals = goals->goals;
    table->_txtNext = goals->_txtNext;
    manager->curentScore = score;
    manager->finish = true;
    frame();
    return table;
  }
  crash::IGameManager* manager = nullptr;
  ScoreGoals* goals = nullptr;
};

TEST_F(ScoreGoalsTest, BestKeptPerLevelAndNextTargetNamed) {
  // 260 passes 100 and 250 but not 500, which is therefore the next goal; the 120 below passes
  // only the first target.
  ScoreGoals* first = finishRun(260);
  EXPECT_EQ(first->stars, 2);
  EXPECT_EQ(keys::kCrashStars[1].read(), 2);
  EXPECT_EQ(first->_txtNext->text, "NEXT GOAL 500");
  ScoreGoals* second = finishRun(120);
  EXPECT_EQ(second->stars, 1);
  EXPECT_EQ(second->best, 2);
  EXPECT_EQ(keys::kCrashStars[1].read(), 2) << "a weaker run keeps the best";
  EXPECT_EQ(keys::kCrashStars[0].read(), 0) << "other levels untouched";
  ScoreGoals* third = finishRun(900);
  EXPECT_EQ(keys::kCrashStars[1].read(), 3);
  EXPECT_EQ(third->_txtNext->text, "ALL STARS!");
}

TEST_F(ScoreGoalsTest, LevelWithoutGoalsIsReportedAndWritesNothing) {
  // The table has rows for levels 0 and 1 only.
  engine.scene().findObjectOfType<crash::LevelManager>()->curLevel = 7;
  LogCapture log;
  finishRun(1000);
  EXPECT_NE(log.text().find("no score goals for level 7"), std::string::npos) << log.text();
  EXPECT_FALSE(keys::kCrashStars[7].present());
}

}  // namespace
}  // namespace rd::test
