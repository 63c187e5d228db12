#pragma once
// A ragdoll skin: one sprite per body part (left and right limbs share one) and a caption. Skin
// tables are arrays of these on the carrier and on the sandbox's skin holders; scene data writes a
// skin as {"Head": "sprites/skins/ninja/head.svg", ..., "Text": "Ninja"}.
#include <string>

#include "platform/core/codec.h"
#include "platform/render/sprite_codec.h"

namespace rd {

struct Skin {
  SpritePtr Head;
  SpritePtr Chest;
  SpritePtr Stomch;  // stomach
  SpritePtr Hips;
  SpritePtr Leg;
  SpritePtr Foot;
  SpritePtr Hand;
  SpritePtr Elbow;
  SpritePtr Boat;    // boot
  std::string Text;  // caption shown with the skin

  static void describe(RecordBuilder<Skin>& r);
};

}  // namespace rd
