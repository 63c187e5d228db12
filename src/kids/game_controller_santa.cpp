/*
 * Runs a level from its start to its recorded finish. start resets the shared star and isFinish,
 * which other behaviours then change: star pickups add to star, and the goal or the fruit sets
 * isFinish. update polls that flag and calls recordFinish, which writes the result both to
 * LevelController's table and to the store. A separate routine keeps making clouds meanwhile.
 */
#include "kids/game_controller_santa.h"

#include <algorithm>
#include <charconv>

#include "kids/kids_play.h"
#include "kids/level_controller.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/services/settings_store.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"

namespace rd::kids {
namespace {

const Vec3 kClearedPicturePosition{-5, 0, -2};
// Clouds start off the left edge, high in the sky, behind the play field; turned half a turn about
// the vertical axis, so they drift to the right.
constexpr float kCloudLeftMin = -9.0f, kCloudLeftMax = -7.5f, kCloudLowest = 2.0f, kCloudHighest = 3.5f, kCloudZ = 5.0f;
const Quat kHalfTurnAboutY{0, 0, 1, 0};

}  // namespace

void GameControllerSanta::describe(TypeBuilder<GameControllerSanta>& t) {
  t.field("listClearedLevel", &GameControllerSanta::listClearedLevel)
      .field("btnHome", &GameControllerSanta::btnHome)
      .field("btnReload", &GameControllerSanta::btnReload)
      .field("listCloud", &GameControllerSanta::listCloud)
      .field("id", &GameControllerSanta::id)
      .field("OneTime", &GameControllerSanta::OneTime)
      .field("Blood", &GameControllerSanta::Blood);
}

int GameControllerSanta::levelNumberOf(const std::string& sceneName) {
  std::string digits = sceneName;
  // Removes "Level" wherever it occurs; what is left must be a number and nothing else. "Level007"
  // leaves "007" and gives 7, while "Level7b" leaves "7b" and gives 0.
  for (size_t at; (at = digits.find("Level")) != std::string::npos;) digits.erase(at, 5);
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
  return n;
}

void GameControllerSanta::start() {
  btnHome = scene().find("btnHome");
  btnReload = scene().find("btnReload");
  id = levelNumberOf(scene().name());
  LevelController::ensureLoaded();
  star = 0;
  logLine(std::to_string(star) + "star");
  isFinish = false;
  startRoutine(clouds());
}

Routine GameControllerSanta::clouds() {
  co_await seconds(1);
  for (;;) {
    makeCloud();
    co_await seconds(2);
    makeCloud();
    co_await seconds(2);
    // Together with the wait above this makes five seconds, so clouds are due at 1, 3, 8, 10, 15
    // seconds and so on.
    co_await seconds(3);
  }
}

void GameControllerSanta::makeCloud() {
  if (listCloud.size() < kCloudTemplates) {
    warn(*this, "listCloud needs " + std::to_string(kCloudTemplates) + " clouds");
    return;
  }
  const TemplateRef& cloud = listCloud[Random::range(0, kCloudTemplates)];
  const Vec3 at{Random::range(kCloudLeftMin, kCloudLeftMax), Random::range(kCloudLowest, kCloudHighest), kCloudZ};
  if (!cloud.empty()) engine().instantiate(cloud.name, at, kHalfTurnAboutY);
}

void GameControllerSanta::update() {
  // OneTime keeps a finish that is signalled again after the recording from being recorded twice.
  if (!isFinish || OneTime) return;
  if (input().keyHeld("Escape")) quitSaving(*this);
  recordFinish();
}

void GameControllerSanta::recordFinish() {
  if (Object* b = btnHome.get()) scene().destroy(b);
  if (Object* b = btnReload.get()) scene().destroy(b);
  // A result replaces only a lower one, in the table and the store alike: 2 stars against a best
  // of 3 change nothing. For a row outside the table cell gives null, and the store is left alone
  // too.
  if (int* best = LevelController::cell(id, LevelController::kStarColumn, *this); best && *best < star) {
    *best = star;
    keys::kLevelStar[id].write(star);
    logLine("Star Here");
  }
  // With 20 levels, finishing 19 opens 20 (20 >= 20), while finishing 20 opens nothing (20 >= 21
  // fails).
  if (LevelController::numberlevel >= id + 1) {
    if (int* lock = LevelController::cell(id + 1, LevelController::kLockColumn, *this)) *lock = 0;
    keys::kLevelState[id + 1].write(0);
    logLine("Has Instantiate");
  }
  settings().save();
  if (listClearedLevel.empty()) {
    warn(*this, "no cleared-level pictures");
  } else {
    int picture = star;
    if (picture < 0 || picture >= static_cast<int>(listClearedLevel.size())) {
      // Clamping keeps the index inside the list: with 3 pictures and 4 stars, entry 2 is shown.
      picture = std::clamp(picture, 0, static_cast<int>(listClearedLevel.size()) - 1);
      warn(*this, "no cleared-level picture for " + std::to_string(star) + " stars; showing the one for " +
                      std::to_string(picture));
    }
    if (!listClearedLevel[picture].empty())
      engine().instantiate(listClearedLevel[picture].name, kClearedPicturePosition, Quat(1, 0, 0, 0));
  }
  // The count has been stored and has picked its picture by now, so the shared values can be
  // reset; resetting star earlier would lose the result.
  star = 0;
  isFinish = false;
  OneTime = true;
  if (EasyAds::instance) EasyAds::instance->ShowInterstitial();
}

}  // namespace rd::kids
