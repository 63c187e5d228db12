/*
 * Fills in the purchase steps of CoinShop for characters: price from the character table, spawn
 * through the manager, and closing by switching off its own object.
 */
#include "sandbox/shop/shop_charactor.h"

#include "platform/core/object.h"
#include "sandbox/manger.h"
#include "sandbox/shop/prices.h"

namespace rd {

void ShopCharactor::describe(TypeBuilder<ShopCharactor>& t) { describeShop(t); }

std::optional<int> ShopCharactor::price(int code) const { return prices::charactor(code); }

bool ShopCharactor::spawn(int code) {
  Manger* m = manger.get();
  // False makes SpawnItems stop before it takes coins.
  if (!m) return false;
  m->SpawnBuyCharactor(code);
  return true;
}

void ShopCharactor::closeAfterPurchase() { object().setActive(false); }

}  // namespace rd
