#pragma once
// The letter block: shows one letter of the alphabet and collides along that letter's outline.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {

class Alfabit : public Behaviour {
public:
  static void describe(TypeBuilder<Alfabit>& t);

  std::vector<SpritePtr> AlfaBits;  // one sprite per letter, A first

  // Shows letter i and swaps the block's collider for one traced from the new sprite.
  void ChangeImage(int i);
};

}  // namespace rd
