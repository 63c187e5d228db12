#pragma once
// A saved contraption: the sandbox's spawned items with what each was made from and the pose,
// velocity and type of every body in it, and its file format (JSON):
//   {"version": 1, "items": [{"template": "sandbox/ragdoll", "position": [x, y, z], "rotation": deg,
//     "skin": 3, "normalSkin": false, "letter": -1, "ground": "", "size": 1, "pinned": false,
//     "vehicleHealth": -1,
//     "bodies": [{"path": "Chest", "type": "Dynamic", "position": [x, y], "rotation": deg,
//                 "velocity": [x, y], "spin": deg/s}],
//     "parts": ["Chest", "Chest/Inner", ...], "hidden": ["Arrow", ...]}]}
// Paths are below the item's root ("" is the root itself); "parts" lists every object the item
// still had, so what it had lost (a torn-off limb, a shed board, a car door) stays lost, and
// "hidden" those of them that were switched off. A pinned item's bodies are saved with the types
// they go back to when it is unpinned. Reading refuses a document that is
// not this format, or an older one, as a whole: nothing of it is used.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace rd {

struct SavedBody {
  std::string path;       // below the item's root
  std::string type = "Dynamic";  // Dynamic, Kinematic or Static; a pinned item's: its own, unpinned
  Vec2 position{0.0f};    // world units
  float rotation = 0;     // degrees
  Vec2 velocity{0.0f};    // units per second
  float spin = 0;         // degrees per second
};

struct SavedItem {
  std::string templateName;  // empty for a ground piece
  Vec3 position{0.0f};
  float rotation = 0;        // degrees
  int skin = -1;
  bool normalSkin = false;
  int letter = -1;
  std::string ground;        // a ground piece's sprite
  float size = 1;            // a ground piece's scale
  bool pinned = false;       // pinned in place by the item tools (every body Static meanwhile)
  int vehicleHealth = -1;    // a vehicle's points left; -1 for anything else
  std::vector<SavedBody> bodies;
  std::vector<std::string> parts;   // every object below the root
  std::vector<std::string> hidden;  // the parts that were switched off
};

struct Contraption {
  static constexpr int kVersion = 1;
  // Bounds a document from outside must keep.
  static constexpr std::size_t kMaxItems = 500, kMaxBodiesPerItem = 256, kMaxPartsPerItem = 2048;
  static constexpr float kMaxCoordinate = 1e5f;

  std::vector<SavedItem> items;
};

nlohmann::json toJson(const Contraption& contraption);
// The contraption in `document`; nothing, with `error` set to one line, when it is not a
// contraption of this version or holds a value out of bounds.
std::optional<Contraption> contraptionFromJson(const nlohmann::json& document, std::string& error);

}  // namespace rd
