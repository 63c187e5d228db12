#pragma once
// The persistent carrier: one object for the whole run that takes the chosen map and the skin
// tables from one scene to the next. The first carrier created is kept; the copies authored into
// later scenes remove themselves. The sandbox's skin choice destroys it, so that the carrier of the
// next scene takes over with fresh tables.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"
#include "shell/skin.h"

namespace rd {

class ItemChange : public Behaviour {
public:
  static void describe(TypeBuilder<ItemChange>& t);

  static Ref<ItemChange> Instance;

  bool Test = false;                  // unlocks every rescue level on the first frame
  TemplateRef PlayerLeft, PlayerRight;  // rescue enemies
  SpritePtr BG;                       // rescue background
  Color BgColor{1, 1, 1, 1};          // rescue background tint
  int MapNumber = 0;                  // chosen sandbox map, 1-based; 0 or less = none
  std::vector<Skin> EnemySkins;
  bool ExtraSkins = false;            // rescue ragdolls take a random enemy skin
  bool NewGameIconLoad = false;       // set by the cross-promotion loader
  Skin PlayerSkin;
  bool OneskinPlayer = false;         // the rescue player wears PlayerSkin
  std::vector<Skin> StickMan;         // crash-mode rider skins

  void awake() override;
  void start() override;
};

}  // namespace rd
