// Every rescue level of the game, played headless from its real scene: its play-through wins it,
// and a player who does nothing, or throws everything at his own feet, does not.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "../scene_test.h"
#include "platform/core/input_event.h"
#include "platform/services/ads_service.h"
#include "rescue/game_manager.h"
#include "rescue/in_game_ui.h"
#include "rescue/level_data.h"

namespace rd::test {
namespace {

using rescue::GameManager;
using rescue::InGameUI;

// Adjacent string literals join at compile time, so the path starts from the assets folder and
// steps out of it to the scripts.
constexpr const char* kScripts = RAGDOLL_SOURCE_ASSETS "/../tools/scenarios/rescue/";

// Loads real scenes and plays them at a fixed frame rate. Adverts are switched off because an
// overlay would swallow the scripted input.
class RescueLevelsTest : public SceneTest {
protected:
  RescueLevelsTest() : SceneTest(RAGDOLL_SOURCE_ASSETS) { ads().setMode(AdsMode::None); }

  // Dereferences the search result, so a scene with a manager must be loaded. The reference is
  // good until the next load.
  GameManager& manager() { return *engine.scene().findObjectOfType<GameManager>(); }
  // Gives false when there is no UI or no panel is assigned, so it can be asked at any moment.
  bool won() {
    const InGameUI* ui = engine.scene().findObjectOfType<InGameUI>();
    return ui && ui->GameWonUi && ui->GameWonUi->activeSelf();
  }
  bool lost() {
    const InGameUI* ui = engine.scene().findObjectOfType<InGameUI>();
    return ui && ui->GameOverUi && ui->GameOverUi->activeSelf();
  }
  // Plays a script's events at their times over `seconds`, as the headless game does.
  void play(const std::vector<InputEvent>& events, float seconds) {
    const float dt = 1.0f / 60.0f;
    // Events are taken in list order, so they must be sorted by time. Several that are due go in
    // before the same frame, and those later than the last frame are not sent.
    size_t next = 0;
    // Adding a half rounds to the nearest frame. Otherwise 5 seconds could come out just under 300
    // and be cut to 299.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int f = 0; f < frames; ++f) {
      while (next < events.size() && events[next].time <= f * dt + 1e-9) engine.inputEvent(events[next++]);
      frame();
    }
  }
  std::vector<InputEvent> script(const std::string& file) {
    std::ifstream in(std::string(kScripts) + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A script that does not parse fails the test here with the parser's message. An empty list is
    // then returned, so the caller can go on without input.
    auto events = parseInputScript(text.str(), file, error);
    EXPECT_TRUE(events) << error;
    return events.value_or(std::vector<InputEvent>{});
  }
  // Every throwable in stock thrown at the hero's own feet, one a second.
  std::vector<InputEvent> throwsAtFeet(int count) {
    std::vector<InputEvent> events;
    for (int i = 0; i < count; ++i) {
      // Throw 2 presses at 2.9 and lets go at 3.3, which leaves 0.8 seconds before the next one at
      // 4.1.
      const double t = 0.5 + i * 1.2;
      // Appends in the order of the calls below, which is also time order, as play() needs.
      auto at = [&](double when, InputEvent::Kind kind, float x, float y) {
        InputEvent e;
        e.time = when, e.kind = kind, e.x = x, e.y = y;
        events.push_back(e);
      };
      at(t, InputEvent::Kind::Down, 128, 551);
      at(t + 0.15, InputEvent::Kind::Move, 170, 600);
      at(t + 0.3, InputEvent::Kind::Move, 200, 640);
      at(t + 0.4, InputEvent::Kind::Up, 200, 640);
    }
    return events;
  }
};

// The seconds are the whole length of play, so they have to cover the script as well as the delay
// before the won panel appears.
const struct Level {
  const char* scene;
  const char* win;
  float seconds;
} kLevels[] = {
    {"Rescue01", "level01_win.txt", 5},   {"Rescue02", "level02_win.txt", 7},   {"Rescue03", "level03_win.txt", 6},
    {"Rescue04", "level04_win.txt", 5},   {"Rescue05", "level05_win.txt", 9},   {"Rescue06", "level06_win.txt", 7},
    {"Rescue07", "level07_win.txt", 9},   {"Rescue08", "level08_win.txt", 7},   {"Rescue09", "level09_win.txt", 7},
    {"Rescue10", "level10_win.txt", 9},   {"Rescue11", "level11_win.txt", 9},   {"Rescue12", "level12_win.txt", 10},
    {"Rescue13", "level13_win.txt", 9},   {"Rescue14", "level14_win.txt", 9},   {"Rescue15", "level15_win.txt", 14},
    {"Rescue16", "level16_win.txt", 8},   {"Rescue17", "level17_win.txt", 12},  {"Rescue18", "level18_win.txt", 7},
    {"Rescue19", "level19_win.txt", 8},   {"Rescue20", "level20_win.txt", 7},   {"Rescue21", "level21_win.txt", 7},
    {"Rescue22", "level22_win.txt", 8},
};

// Other winning ways: level 9 won by a swipe across its rope bridge instead of a knife.
const Level kOtherWins[] = {{"Rescue09", "level09_swipe.txt", 6}};

TEST_F(RescueLevelsTest, EveryLevelIsInTheLevelDataAndWonByItsPlayThrough) {
  // Joins both tables, so level 9 is played twice, once for each way to win it.
  std::vector<Level> wins(std::begin(kLevels), std::end(kLevels));
  wins.insert(wins.end(), std::begin(kOtherWins), std::end(kOtherWins));
  for (const Level& level : wins) {
    ASSERT_TRUE(load(level.scene)) << level.scene;
    // One frame lets the scene's components start before the manager is read.
    frame();
    const rescue::MyScriptableObjectClass* table = manager().levelData.get();
    // A scene without an entry would still start, with default knives, so its absence has to be
    // checked for directly.
    ASSERT_TRUE(table && table->entryFor(level.scene)) << level.scene;
    play(script(level.win), level.seconds);
    EXPECT_TRUE(won()) << level.win;
    // The panel alone would not show how the win came about; no enemy may be left.
    EXPECT_EQ(manager().BadPeopleInScene, 0) << level.win;
  }
}

// Each level is loaded twice, first to be left alone and then to have its whole stock wasted.
TEST_F(RescueLevelsTest, NoLevelIsWonByDoingNothingOrByThrowingEverythingAway) {
  for (const Level& level : kLevels) {
    ASSERT_TRUE(load(level.scene)) << level.scene;
    frame();
    const int enemies = manager().BadPeopleInScene;
    play({}, 8);
    EXPECT_FALSE(won()) << level.scene << " with no input";
    // Comparing with the number at the start also catches an enemy killed by the scenery with
    // nobody playing.
    EXPECT_EQ(manager().BadPeopleInScene, enemies) << level.scene << " with no input";

    ASSERT_TRUE(load(level.scene)) << level.scene;
    frame();
    GameManager& gm = manager();
    // Adds up knives, bombs and balloons, since throwsAtFeet() makes one drag for each item
    // whatever its kind.
    const int stock = gm.KnifeOfLevel + gm.BombOfLevel + gm.BaloonOfLevel;
    // The last drag ends 6.8 seconds before play stops, whatever the stock. With three items play
    // lasts 10.1 seconds and the last release is at 3.3, which leaves ample time for the lost
    // panel.
    play(throwsAtFeet(stock), 0.5f + 1.2f * stock + 6);
    // If a drag had not counted as a throw, the level would not have been lost for the reason
    // tested here.
    EXPECT_EQ(gm.KnifeOfLevel + gm.BombOfLevel + gm.BaloonOfLevel, 0) << level.scene << ": not all thrown";
    EXPECT_FALSE(won()) << level.scene << " thrown away";
    EXPECT_TRUE(lost()) << level.scene << " thrown away";
  }
}

}  // namespace
}  // namespace rd::test
