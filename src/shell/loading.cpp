#include "shell/loading.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/log_text.h"
#include "shell/keys.h"
#include "shell/scene_links.h"

namespace rd {

void Loading::describe(TypeBuilder<Loading>& t) { t.method("LoadScene", &Loading::LoadScene); }

void Loading::start() {
  std::string name = keys::kLevelLoad.read();
  if (name.empty() || engine().buildIndexOf(name) < 0) return;  // LoadScene says so
  load_ = engine().loadSceneAsync(name);
  if (load_) load_->allowSceneActivation = false;
}

void Loading::LoadScene() {
  if (load_ && !load_->isDone) {
    load_->allowSceneActivation = true;
    return;
  }
  if (load_ && load_->failed) {
    // The scene's data is bad (the engine has said how): back to the hub.
    engine().loadScene(kHubBuildIndex);
    return;
  }
  std::string name = keys::kLevelLoad.read();
  if (!name.empty() && engine().buildIndexOf(name) >= 0) {
    engine().loadScene(name);
    return;
  }
  // Nowhere to go: back to the hub rather than a loading screen that never ends.
  logLine(name.empty() ? std::string("Loading: no scene stored under \"LevelLoad\"; back to the menu")
                       : "Loading: scene '" + printableForLog(name) +
                             "' stored under \"LevelLoad\" is not in the build; back to the menu");
  engine().loadScene(kHubBuildIndex);
}

}  // namespace rd
