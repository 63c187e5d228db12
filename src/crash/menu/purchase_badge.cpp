/*
 * Counts affordable unbought items at start and on each update, and shows or hides the badge to
 * match.
 */
#include "crash/menu/purchase_badge.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd::crash {

void PurchaseBadge::start() {
  hide(_push);
  RefreshPurchase();
}

void PurchaseBadge::RefreshPurchase() {
  _avaliable = 0;
  _Coins = keys::kCoins.readOr(_Coins);
  const keys::KeyFamily<int> bought{prefix_, 0};
  // Each price is compared with the whole balance: with 500 coins, prices 100, 300 and 900 and
  // item 1 bought, the count is 1.
  for (size_t i = 0; i < price.size(); ++i)
    if (bought[static_cast<int>(i) + 1].read() != 1 && _Coins >= price[i]) ++_avaliable;
  Object* badge = _push.get();
  if (!badge) return;
  if (_avaliable == 0) {
    hide(badge);
    return;
  }
  show(badge);
  if (auto* label = badge->getComponentInChildren<UiText>(true)) label->text = std::to_string(_avaliable);
}

}  // namespace rd::crash
