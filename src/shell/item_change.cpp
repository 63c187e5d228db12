/*
 * Claims the single carrier on awake and otherwise only holds data: other code reads and sets its
 * public fields through Instance, as the cross-promotion loader does with NewGameIconLoad.
 */
#include "shell/item_change.h"

#include "shell/keys.h"
#include "shell/single_instance.h"

namespace rd {

Ref<ItemChange> ItemChange::Instance;

void ItemChange::describe(TypeBuilder<ItemChange>& t) {
  t.field("Test", &ItemChange::Test)
      .field("PlayerLeft", &ItemChange::PlayerLeft)
      .field("PlayerRight", &ItemChange::PlayerRight)
      .field("BG", &ItemChange::BG)
      .field("BgColor", &ItemChange::BgColor)
      .field("MapNumber", &ItemChange::MapNumber)
      .field("EnemySkins", &ItemChange::EnemySkins)
      .field("ExtraSkins", &ItemChange::ExtraSkins)
      .field("NewGameIconLoad", &ItemChange::NewGameIconLoad)
      .field("PlayerSkin", &ItemChange::PlayerSkin)
      .field("OneskinPlayer", &ItemChange::OneskinPlayer)
      .field("StickMan", &ItemChange::StickMan);
}

void ItemChange::awake() { claimSingleInstance(*this, Instance); }

void ItemChange::start() {
  if (!Test) return;
  // Writes straight to the settings store, so the unlocks replace the stored values and stay there
  // after Test is switched off.
  for (int n = 0; n < keys::kRescueUnlockKeyCount; ++n) keys::kLevel[n].write(1);
}

}  // namespace rd
