#pragma once
// The row of enemy character buttons: on its first frame it shows one button for each of the
// carrier's first five enemy skins, with that skin's head, chest, hand and caption on it.
#include <vector>

#include "platform/core/registry.h"
#include "sandbox/ragdoll/charactor_sprites.h"

namespace rd {

class ItemChange;

class CharactorSelection : public Behaviour {
public:
  static void describe(TypeBuilder<CharactorSelection>& t);

  // At most this many character buttons are shown.
  static constexpr int kMaxButtons = 5;

  std::vector<CharactorSprites> charactorSprites;  // one record per button, in button order
  std::vector<Ref<Object>> CharactorBtn;           // the buttons
  Ref<ItemChange> itemChange;                      // the carrier, found on the first frame

  // Puts skins 0 to SkinsLength - 1 of the carrier on the first SkinsLength button records.
  void ChangeSprites(int SkinsLength);

  void start() override;
};

}  // namespace rd
