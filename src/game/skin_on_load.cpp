/*
 * Spawns one template on awake, picked by the stored skin index. An index outside the list is
 * logged and nothing is spawned.
 */
#include "game/skin_on_load.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "shell/keys.h"

namespace rd {

void SkinOnLoad::describe(TypeBuilder<SkinOnLoad>& t) { t.field("Skins", &SkinOnLoad::Skins); }

void SkinOnLoad::awake() {
  const int skin = keys::kSkin.read();
  // With four skins, 0 to 3 pass and 4 is refused.
  if (skin < 0 || skin >= static_cast<int>(Skins.size())) {
    logLine("SkinOnLoad: no skin template " + std::to_string(skin) + " (" + std::to_string(Skins.size()) +
            " skins)");
    return;
  }
  engine().instantiate(Skins[static_cast<size_t>(skin)].name, Vec3(0.0f), Quat(1, 0, 0, 0));
}

}  // namespace rd
