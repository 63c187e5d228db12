#pragma once
// The stars under a level button: the best stars earned on that level ("crashStars" + its index),
// shown as full or empty pictures on its first children, read each time the menu shows it.
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd::crash {

class LevelStars : public Behaviour {
public:
  static void describe(TypeBuilder<LevelStars>& t);

  int level = 0;      // level index, from 0 (scene)
  SpritePtr full;     // an earned star (scene)
  SpritePtr empty;    // a star still to earn (scene)
  int stars = 0;      // stars shown, 0 to 3

  void onEnable() override;
};

}  // namespace rd::crash
