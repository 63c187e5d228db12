#pragma once
// The dump of a headless run: the live scene's objects with their fields, and the settings.
#include <nlohmann/json.hpp>

namespace rd {

class Engine;

// {"scene", "time", "objects": [{"path", "active", "activeSelf", "tag", "layer", "position",
//  "rotation", "scale", "components": {Type: {field: value}}}]}; "prefs" is added by the caller.
nlohmann::json dumpScene(Engine& engine);

}  // namespace rd
