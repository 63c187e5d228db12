/*
 * Sells skins against the stored coin balance and leaves the scene with the chosen one. At start
 * the balance is shown and the two paid buttons are set from it. A paid choice passes a balance
 * check, then stores the skin index, asks for the scene load and takes the price. Coin is a cached
 * copy, refreshed from storage by CoinUpdate and CoinChange.
 */
#include "sandbox/ragdoll/skin_manger.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/services/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "shell/item_change.h"
#include "shell/keys.h"
#include "shell/localization_manager.h"

namespace rd {

namespace {
// The price label of a skin the balance does not reach, and the label of one it does.
constexpr const char* kPriceLabel = "20,000$";
constexpr const char* kSelectLabel = "SELECT";

void offer(const Ref<Button>& button) {
  Button* b = button.get();
  if (!b) return;
  // The test is inclusive: 20,000 coins enable the button, 19,999 leave it disabled and showing
  // the price.
  b->interactable = keys::kCoins.read() >= SkinManger::kSkinPrice;
  auto* label = b->object().getComponentInChildren<UiText>(true);
  if (!label) return;
  label->text = b->interactable ? LocalizationManager::wordOr("sandbox.select", kSelectLabel) : kPriceLabel;
}
}  // namespace

void SkinManger::describe(TypeBuilder<SkinManger>& t) {
  t.field("FirstBtn", &SkinManger::FirstBtn)
      .field("ScondBtn", &SkinManger::ScondBtn)
      .field("CoinText", &SkinManger::CoinText)
      .field("Coin", &SkinManger::Coin)
      .method("CoinUpdate", &SkinManger::CoinUpdate)
      .method("CoinChange", &SkinManger::CoinChange)
      .method("FirstSkin", &SkinManger::FirstSkin)
      .method("ScondSkin", &SkinManger::ScondSkin)
      .method("ThirdSkin", &SkinManger::ThirdSkin);
}

void SkinManger::start() {
  CoinUpdate();
  offer(FirstBtn);
  offer(ScondBtn);
}

void SkinManger::CoinUpdate() {
  Coin = keys::kCoins.read();
  if (UiText* label = CoinText.get()) label->text = std::to_string(Coin) + "$";
  keys::kCoins.write(Coin);
  settings().save();
}

void SkinManger::CoinChange(int i) {
  // Starts from the stored balance, not from Coin, and has no floor at zero, so callers check
  // first. 25,000 less 20,000 stores 5,000.
  Coin = keys::kCoins.read() - i;
  keys::kCoins.write(Coin);
  CoinUpdate();
}

void SkinManger::FirstSkin() {
  leaveWith(0);
  // No CoinChange follows a free choice, so the skin has to be saved here.
  settings().save();
}

void SkinManger::ScondSkin() { buyAndLeave(1); }

void SkinManger::ThirdSkin() { buyAndLeave(2); }

void SkinManger::buyAndLeave(int skin) {
  // Coin is 0 until start() has read the balance, so an earlier call buys nothing.
  if (Coin < kSkinPrice) return;
  leaveWith(skin);
  // Charged and saved in this frame, before the scene is replaced.
  CoinChange(kSkinPrice);
}

void SkinManger::leaveWith(int skin) {
  keys::kSkin.write(skin);
  if (ItemChange* carrier = ItemChange::Instance.get()) scene().destroy(&carrier->object());
  engine().loadScene(0);
}

}  // namespace rd
