/*
 * Exposes one method by name; calling it loads the scene at the hub's build index.
 */
#include "shell/splash.h"

#include "platform/core/engine.h"
#include "shell/scene_links.h"

namespace rd {

void Splash::describe(TypeBuilder<Splash>& t) { t.method("NextScene", &Splash::NextScene); }

void Splash::NextScene() { engine().loadScene(kHubBuildIndex); }

}  // namespace rd
