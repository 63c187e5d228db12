#pragma once
// One entry of the sandbox's map list, in the hub's order: the map's template and where the main
// player stands when that map is placed.
#include "platform/core/codec.h"

namespace rd {

struct Maps {
  TemplateRef Map;           // the map: its ground, scenery and sky
  Vec3 PlayerPostion{0.0f};  // world units

  static void describe(RecordBuilder<Maps>& r) {
    r.field("Map", &Maps::Map).field("PlayerPostion", &Maps::PlayerPostion);
  }
};

}  // namespace rd
