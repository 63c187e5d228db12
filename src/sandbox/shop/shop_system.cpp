/*
 * Fills in the purchase steps of CoinShop for items: price from the item table and spawn through
 * the manager. Closing works on the panels of the screen's NewUI, which start() looks up, and not
 * on the shop's own object.
 */
#include "sandbox/shop/shop_system.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "sandbox/manger.h"
#include "sandbox/new_ui.h"
#include "sandbox/shop/prices.h"

namespace rd {

void ShopSystem::describe(TypeBuilder<ShopSystem>& t) {
  describeShop(t);
  t.field("newUI", &ShopSystem::newUI);
}

void ShopSystem::start() {
  // The base start finds the manager that spawn() needs.
  CoinShop::start();
  // The shop may be its own panel rather than sit beside the screen's panels.
  newUI = object().getComponent<NewUI>();
  if (!newUI) newUI = scene().findObjectOfType<NewUI>(true);
}

std::optional<int> ShopSystem::price(int code) const { return prices::item(code); }

bool ShopSystem::spawn(int code) {
  Manger* m = manger.get();
  if (!m) return false;
  m->SpawnBuyItem(code);
  return true;
}

void ShopSystem::closeAfterPurchase() {
  NewUI* ui = newUI.get();
  // Without a NewUI the purchase still stands, as the coins are already taken; no panel is
  // switched.
  if (!ui) return;
  if (Object* panel = ui->ItemUI.get()) panel->setActive(false);
  if (Object* button = ui->ItemShowButton.get()) button->setActive(true);
}

}  // namespace rd
