/*
 * Starts a level in one of two ways: LoadLevel logs the scene's name and loads it directly, while
 * InfiniteModeButton saves the name and hands over to the loading panel.
 */
#include "rescue/screens/level_scelection.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "shell/keys.h"

namespace rd::rescue {

void LevelScelection::describe(TypeBuilder<LevelScelection>& t) {
  t.field("Loading", &LevelScelection::Loading)
      .method("LoadLevel", &LevelScelection::LoadLevel)
      .method("InfiniteModeButton", &LevelScelection::InfiniteModeButton);
}

void LevelScelection::LoadLevel(std::string level) {
  logEvent(level);
  engine().loadScene(level);
}

void LevelScelection::InfiniteModeButton() {
  // Written before the panel is shown, so the name is already in place when the panel becomes
  // active.
  keys::kLevelLoad.write(kInfiniteMode);
  show(Loading);
  object().setActive(false);
}

}  // namespace rd::rescue
