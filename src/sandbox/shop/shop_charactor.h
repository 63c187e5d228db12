#pragma once
// The character shop of the sandbox screen: a purchase spawns the character (the manager's
// EpicCharactor entry) and closes this panel.
#include "sandbox/shop/coin_shop.h"

namespace rd {

class ShopCharactor : public CoinShop {
public:
  static void describe(TypeBuilder<ShopCharactor>& t);

protected:
  std::optional<int> price(int code) const override;
  bool spawn(int code) override;
  void closeAfterPurchase() override;
};

}  // namespace rd
