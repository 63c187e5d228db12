/*
 * Leaves the entry scene at once, addressing the hub by build index, not by name.
 */
#include "shell/pre_loader.h"

#include "platform/core/engine.h"
#include "shell/scene_links.h"

namespace rd {

void PreLoader::start() { engine().loadScene(kHubBuildIndex); }

}  // namespace rd
