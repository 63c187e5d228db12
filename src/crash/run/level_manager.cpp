/*
 * Reads the stored level number in awake and spawns that level's template, keeping a reference so
 * that a later AddLevel can replace it. The work is done in awake because other behaviours look at
 * the level from start on.
 */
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
  if (levels.empty()) {
    warn(*this, "no level templates");
    return;
  }
  // A level the list does not have (yet) plays level 0; the stored choice is kept.
  bool known = index >= 0 && index < static_cast<int>(levels.size());
  // With 5 templates, index 7 warns and places template 0, but the key keeps 7, so the choice
  // holds once the list has grown.
  if (!known)
    warn(*this, "level " + std::to_string(index) + " is not in the list of " + std::to_string(levels.size()) +
                    "; placing level 0");
  if (Object* old = _level.get()) scene().destroy(old);
  _level = spawn(*this, levels[known ? index : 0], Vec3(0));
  if (known) keys::kCurLevel.write(index);
}

}  // namespace rd::crash
