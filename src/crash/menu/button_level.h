#pragma once
// A price tag over a level or vehicle button (its parent): while the item is not bought it covers
// the button, which stays locked, shows the price and, when the player can afford it, pulses and
// opens the confirmation panel; the panel's OK button then buys the item whose tag was pressed
// last. A bought item's tag hides itself and unlocks the button.
//
// Every purchase reads the balance from the store at the moment of buying and writes the new
// balance once, so two tags can never spend the same coins and coins earned elsewhere are kept.
#include <string>

#include "platform/core/registry.h"

namespace rd {
class Animator;
class Button;
class UiText;
}  // namespace rd

namespace rd::crash {

class BuyLevel;

class ButtonLevel : public Behaviour {
public:
  static void describe(TypeBuilder<ButtonLevel>& t);

  static constexpr const char* kBundleLevel = "level9";  // comes with vehicle 8
  static constexpr int kBundleVehicle = 8;

  std::string Name = "level";  // the item's store key: "level" or "vehicle" and its number (scene)
  int price = 0;               // coins (scene)
  Ref<Button> ok;              // the confirmation panel's OK button (from BuyLevel)
  Ref<Object> _panel;          // the confirmation panel (from BuyLevel)
  Ref<BuyLevel> _mMenu;        // the scene's BuyLevel
  int Coins = 0;               // coins; the stored balance, read every frame
  Ref<Button> _btn;            // the tag's own button
  Ref<UiText> _txt;            // the price text
  int state = 0;               // 1 = bought
  Ref<Button> _parentButton;   // the level or vehicle button under the tag
  bool purchased = false;      // bought; the tag hides itself
  Ref<Animator> _anim;         // the attention animation

  // True for "level" or "vehicle" followed by a number from 1 without leading zeros.
  static bool isItemKey(const std::string& name);

  // The tag's own button: opens the confirmation panel for this item.
  void ConfirmBuy();
  // The OK button: buys the item if the stored balance covers the price.
  void Buy();

  void start() override;
  void update() override;

private:
  bool valid_ = false;  // Name and price make a purchase that can be stored
};

}  // namespace rd::crash
