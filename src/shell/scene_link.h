#pragma once
// A link to a scene by name, for buttons and animation events that the menus' own operations do not
// cover: hub tiles of modes with their own entry scene, home buttons, the loading screens' last
// frame. A scene not in the build is refused with the load's log line, and the current one stays.
#include <string>

#include "platform/core/registry.h"

namespace rd {

class SceneLink : public Behaviour {
public:
  static void describe(TypeBuilder<SceneLink>& t);
  void Load(std::string scene);
};

}  // namespace rd
