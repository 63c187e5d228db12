/*
 * Sells one item from a price tag: start links the tag to the shared panel and reads whether the
 * item is bought, update keeps the tag's button and animation in step with the balance, and
 * ConfirmBuy points the panel's OK button at Buy. Buy changes the fields and the store together,
 * and its purchased flag makes the next update hide the tag. Start must run first, since it sets
 * valid_, without which Buy does nothing.
 */
#include "crash/menu/button_level.h"

#include "crash/menu/buy_level.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd::crash {
namespace {

// Accepts one to nine digits with no leading zero, so the number fits a 32-bit int: with from at
// 5, "level12" passes while "level", "level0" and "level1a" fail.
bool hasNumberFromOne(const std::string& name, size_t from) {
  if (name.size() <= from || name[from] == '0' || name.size() - from > 9) return false;
  for (size_t i = from; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

void setInteractable(const Ref<Button>& b, bool on) {
  if (Button* button = b.get()) button->interactable = on;
}

}  // namespace

void ButtonLevel::describe(TypeBuilder<ButtonLevel>& t) {
  t.field("Name", &ButtonLevel::Name)
      .field("price", &ButtonLevel::price)
      .field("Coins", &ButtonLevel::Coins)
      .field("state", &ButtonLevel::state)
      .field("purchased", &ButtonLevel::purchased)
      .method("ConfirmBuy", &ButtonLevel::ConfirmBuy)
      .method("Buy", &ButtonLevel::Buy);
}

bool ButtonLevel::isItemKey(const std::string& name) {
  for (std::string_view prefix : {std::string_view("level"), std::string_view("vehicle")})
    if (name.starts_with(prefix) && hasNumberFromOne(name, prefix.size())) return true;
  return false;
}

void ButtonLevel::start() {
  Coins = keys::kCoins.read();
  _mMenu = scene().findObjectOfType<BuyLevel>(true);
  if (BuyLevel* menu = _mMenu.get()) {
    ok = menu->_okBuy;
    _panel = menu->_panelBuy;
  } else {
    warn(*this, "no BuyLevel in the scene; the tag cannot confirm a purchase");
  }
  _btn = object().getComponent<Button>();
  _txt = object().getComponentInChildren<UiText>(true);
  _anim = object().getComponentInChildren<Animator>(true);
  if (Animator* anim = _anim.get()) anim->setEnabled(false);
  if (Object* parent = object().parent()) _parentButton = parent->getComponent<Button>();
  // Locked before the checks below, so their early return leaves the item locked.
  setInteractable(_parentButton, false);
  if (UiText* txt = _txt.get()) txt->text = std::to_string(price);

  // A negative price would pass the balance test in Buy and add coins when subtracted.
  valid_ = isItemKey(Name) && price >= 0;
  if (!valid_) {
    warn(*this, "'" + Name + "' at price " + std::to_string(price) +
                    " is not a purchase (a key \"level\" or \"vehicle\" with a number from 1, a price of 0 or more); "
                    "the item stays locked");
    return;
  }
  state = keys::crashItem(Name).readOr(state);
  if (state == 1) {
    setInteractable(_parentButton, true);
    purchased = true;
  }
}

void ButtonLevel::update() {
  if (purchased) {
    hide(&object());
    return;
  }
  Coins = keys::kCoins.read();
  bool affordable = valid_ && Coins >= price;
  setInteractable(_btn, affordable);
  if (Animator* anim = _anim.get()) anim->setEnabled(affordable);
}

void ButtonLevel::ConfirmBuy() {
  show(_panel);
  if (BuyLevel* menu = _mMenu.get(); menu && menu->_txtPrice) menu->_txtPrice->text = std::to_string(price);
  Button* okButton = ok.get();
  if (!okButton) return;
  // The OK button is shared by the tags, so the listeners of an earlier tag must go, or one press
  // would also buy that tag's item.
  okButton->onClick.removeAllListeners();
  // A Ref rather than a raw this, so that a press after the tag is gone does nothing.
  Ref<ButtonLevel> self(this);
  okButton->onClick.addListener([self] {
    if (ButtonLevel* tag = self.get()) tag->Buy();
  });
  Ref<BuyLevel> menu = _mMenu;
  okButton->onClick.addListener([menu] {
    if (BuyLevel* m = menu.get()) m->PlayClickSound();
  });
}

void ButtonLevel::Buy() {
  if (!valid_ || purchased) return;
  // The balance as it is now: earlier purchases of this visit and coins won elsewhere included.
  Coins = keys::kCoins.read();
  // With 500 coins and a price of 300 the purchase goes on and 200 is stored; with 299 coins
  // nothing is written.
  if (Coins < price) return;
  state = 1;
  purchased = true;
  setInteractable(_parentButton, true);
  Coins -= price;  // price >= 0 and Coins >= price: never negative, never past the int range
  keys::kCoins.write(Coins);
  keys::crashItem(Name).write(state);
  hide(&object());
  hide(_panel);
  if (Name == kBundleLevel) {
    keys::kCrashVehicle[kBundleVehicle].write(1);
    keys::kCurPlayer.write(kBundleVehicle);
  }
}

}  // namespace rd::crash
