#pragma once
// What the sandbox's two shop panels share: the coin label, the purchase against the balance in
// the settings store, and the reward panel shown instead when the balance is too small. A purchase
// is one spawn at the spawn point; nothing is unlocked for later.
#include <optional>

#include "platform/core/registry.h"
#include "platform/ui/ui_text.h"
#include "sandbox/manger.h"

namespace rd {

class CoinShop : public Behaviour {
public:
  Ref<UiText> CoinText;   // shows the balance, as "1500$"
  Ref<Object> RewadPanel; // the rewarded-video offer, shown when coins are short
  Ref<Manger> manger;     // found on the first frame
  int Coin = 0;           // the balance last read

  // Bound to the shop's buttons: buys `ItemCode` at its price; a code with no price does nothing.
  void Buy(int ItemCode);
  // Buys `Code` for `Ammount` coins: too few coins show the reward panel and change nothing.
  void SpawnItems(int Code, int Ammount);
  // Shows the balance and saves the store. The scene's other shop labels show it too, so the
  // balance on screen is never one purchase behind.
  void CoinUpdate();
  // Takes `i` coins from the balance.
  void CoinChange(int i);

  void start() override;
  void onEnable() override;

protected:
  template <class T>
  static void describeShop(TypeBuilder<T>& t) {
    t.field("CoinText", &CoinShop::CoinText)
        .field("RewadPanel", &CoinShop::RewadPanel)
        .field("manger", &CoinShop::manger)
        .field("Coin", &CoinShop::Coin)
        .method("Buy", &CoinShop::Buy)
        .method("CoinUpdate", &CoinShop::CoinUpdate)
        .method("CoinChange", &CoinShop::CoinChange);
  }

  virtual std::optional<int> price(int code) const = 0;
  // Shows `coins` on the label, as "1500$".
  void showBalance(int coins);
  // Spawns what `code` sells; false when there is no manager to spawn it.
  virtual bool spawn(int code) = 0;
  // Closes the panel after a purchase.
  virtual void closeAfterPurchase() = 0;
};

}  // namespace rd
