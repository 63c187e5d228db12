#include "crash/run/level_manager.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "shell/keys.h"

namespace rd::crash {

void LevelManager::describe(TypeBuilder<LevelManager>& t) {
  t.field("levels", &LevelManager::levels).field("curLevel", &LevelManager::curLevel).method("AddLevel", &LevelManager::AddLevel);
}

void LevelManager::awake() {
  curLevel = keys::kCurLevel.readOr(curLevel);
  AddLevel(curLevel);
}

void LevelManager::AddLevel(int index) {
  if (index < 0 || index >= static_cast<int>(levels.size())) {
    warn(*this, "level " + std::to_string(index) + " is not in the list of " + std::to_string(levels.size()) +
                    "; placing level 0");
    index = 0;
    curLevel = 0;
  }
  if (levels.empty()) return;
  if (Object* old = _level.get()) scene().destroy(old);
  _level = spawn(*this, levels[index], Vec3(0));
  keys::kCurLevel.write(index);
}

}  // namespace rd::crash
