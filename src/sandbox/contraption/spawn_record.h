#pragma once
// What a spawned item was made from, on the item's root: its catalogue template, the skin a sandbox
// ragdoll was dressed in, the letter a letter block shows, or the sprite and size of a ground
// piece. The manager adds it to everything it spawns; saving a contraption reads it back.
#include <string>

#include "platform/core/registry.h"
#include "platform/render/sprite.h"

namespace rd {

class SpawnRecord : public Behaviour {
public:
  static void describe(TypeBuilder<SpawnRecord>& t);

  std::string Template;     // the template's name; empty for a ground piece
  int Skin = -1;            // index in the skin table the ragdoll was dressed from; -1 for none
  bool NormalSkin = false;  // the skin came from the normal table, not the carrier's enemy table
  int Letter = -1;          // the letter a letter block shows (0 is A); -1 for none
  SpritePtr Ground;         // a ground piece's sprite
  float Size = 1;           // a ground piece's scale (times its sprite's size)

  // The record on `item`, added when it has none.
  static SpawnRecord& of(Object& item);
};

}  // namespace rd
