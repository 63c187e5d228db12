/*
 * Prepares the kids progress and moves on to the level selection. start rereads the store even if
 * the table was loaded before, so update logs fresh rows.
 */
#include "kids/load_controller.h"

#include "kids/level_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "shell/easy_ads.h"

namespace rd::kids {

void LoadController::start() {
  if (EasyAds::instance) EasyAds::instance->hideBanner();
  LevelController::loadProgress();
}

void LoadController::update() {
  // Keeps a further update from requesting the scene again.
  if (opened_) return;
  opened_ = true;
  for (int n = 1; n <= LevelController::numberlevel; ++n) {
    const auto& row = LevelController::levelInfo[n];
    logLine(std::to_string(row[LevelController::kLockColumn]) + " " + std::to_string(row[LevelController::kStarColumn]));
  }
  engine().loadScene(kChooseLevelScene);
}

}  // namespace rd::kids
