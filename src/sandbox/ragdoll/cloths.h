#pragma once
// A clothing layer of a character, dressed at random on its first frame: it is worn 6 times in 10
// and shows one sprite picked from `ClothsSprites`.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {

class Cloths : public Behaviour {
public:
  static void describe(TypeBuilder<Cloths>& t);

  std::vector<SpritePtr> ClothsSprites;  // the clothes to pick from

  void start() override;
};

}  // namespace rd
