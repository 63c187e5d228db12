/*
 * Keeps the shared progress table and builds the level selection. loadProgress fills the table
 * from the store, ensureLoaded does so only if it has not happened yet, and cell is the
 * bounds-checked way in. start makes sure the table is loaded before it creates the icons.
 */
#include "kids/level_controller.h"

#include "kids/kids_play.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "shell/keys.h"

namespace rd::kids {

void LevelController::describe(TypeBuilder<LevelController>& t) { t.field("listLevel", &LevelController::listLevel); }

void LevelController::loadProgress() {
  levelInfo = {};
  numberlevel = kLevelCount;
  for (int n = 1; n <= numberlevel; ++n) {
    levelInfo[n][kLockColumn] = keys::kLevelState[n].read();
    levelInfo[n][kStarColumn] = keys::kLevelStar[n].read();
  }
  // Level 1 is opened whatever the store says, so there is a level to begin with.
  levelInfo[1][kLockColumn] = 0;
  loaded = true;
}

void LevelController::ensureLoaded() {
  if (!loaded) loadProgress();
}

int* LevelController::cell(int row, int column, const Component& who) {
  if (row >= 0 && row < kRows && column >= 0 && column < kColumns) return &levelInfo[row][column];
  warn(who, "level " + std::to_string(row) + " is outside the progress table (0 to " + std::to_string(kRows - 1) + ")");
  return nullptr;
}

bool LevelController::isOpen(int id, const Component& who) {
  const int* lock = cell(id, kLockColumn, who);
  // A row outside the table counts as closed, because cell gives null for it.
  return lock && *lock == 0;
}

void LevelController::start() {
  ensureLoaded();
  for (const TemplateRef& icon : listLevel) {
    if (icon.empty()) {
      warn(*this, "an empty entry in listLevel");
      continue;
    }
    engine().instantiate(icon.name);
  }
}

void LevelController::update() {
  if (input().keyDown("Escape")) quitSaving(*this);
}

}  // namespace rd::kids
