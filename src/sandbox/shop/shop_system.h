#pragma once
// The item shop of the sandbox screen: a purchase spawns the item (the manager's BuyItems entry)
// at once and closes the item panel.
#include "sandbox/shop/coin_shop.h"

namespace rd {

class NewUI;

class ShopSystem : public CoinShop {
public:
  static void describe(TypeBuilder<ShopSystem>& t);

  Ref<NewUI> newUI;  // the screen's panels: on this object, else the scene's; found on the first frame

  void start() override;

protected:
  std::optional<int> price(int code) const override;
  bool spawn(int code) override;
  void closeAfterPurchase() override;
};

}  // namespace rd
