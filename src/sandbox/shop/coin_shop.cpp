/*
 * Turns a button's code into a purchase: the subclass prices it, the stored balance is checked,
 * the subclass spawns it, the coins are taken and the subclass closes its panel. Both shops write
 * the same stored balance, so Coin is only a copy and is read again before it is compared or
 * changed.
 */
#include "sandbox/shop/coin_shop.h"

#include <string>

#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/services/settings_store.h"
#include "shell/keys.h"

namespace rd {

void CoinShop::start() {
  Coin = keys::kCoins.read();
  manger = Manger::intence.get();
  hide(RewadPanel);
  CoinUpdate();
}

void CoinShop::onEnable() {
  Coin = keys::kCoins.read();
  CoinUpdate();
}

void CoinShop::Buy(int ItemCode) {
  if (std::optional<int> cost = price(ItemCode)) SpawnItems(ItemCode, *cost);
}

void CoinShop::SpawnItems(int Code, int Ammount) {
  Coin = keys::kCoins.read();
  // A balance equal to the price is enough: 500 coins buy a 500-coin item and leave 0.
  if (Coin < Ammount) {
    show(RewadPanel);
    return;
  }
  // The spawn comes before the payment, so a spawn that returns false costs nothing.
  if (!spawn(Code)) {
    logLine(std::string(typeName()) + " on " + object().path() + ": no sandbox manager; nothing bought");
    return;
  }
  CoinChange(Ammount);
  closeAfterPurchase();
}

void CoinShop::showBalance(int coins) {
  if (UiText* label = CoinText.get()) label->text = std::to_string(coins) + "$";
}

void CoinShop::CoinUpdate() {
  Coin = keys::kCoins.read();
  showBalance(Coin);
  for (CoinShop* other : scene().findObjectsOfType<CoinShop>(true))
    if (other != this) other->showBalance(Coin);
  keys::kCoins.write(Coin);
  settings().save();
}

void CoinShop::CoinChange(int i) {
  Coin = keys::kCoins.read() - i;
  keys::kCoins.write(Coin);
  CoinUpdate();
}

}  // namespace rd
