/*
 * Passes the scene name given by the binding straight to the engine, without checking it first.
 */
#include "shell/scene_link.h"

#include "platform/core/engine.h"

namespace rd {

void SceneLink::describe(TypeBuilder<SceneLink>& t) { t.method("Load", &SceneLink::Load); }

void SceneLink::Load(std::string scene) { engine().loadScene(scene); }

}  // namespace rd
