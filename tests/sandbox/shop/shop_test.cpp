// The coin shops: every price of both lists against the balance, the reward panel when coins are
// short, codes outside the lists, the label, the panels closing after a purchase, and the reward
// of a watched video.
#include <climits>
#include <functional>

#include "../interaction/play_fixture.h"
#include "platform/ui/ui_text.h"
#include "sandbox/manger.h"
#include "sandbox/new_ui.h"
#include "sandbox/shop/shop_charactor.h"
#include "sandbox/shop/shop_system.h"
#include "sandbox/ui_for_free_to_play.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

// The price lists as the shop buttons promise them, code by code.
const int kItemPrices[] = {500,  700,  600,  600,  800,  800,  1300, 1300, 2000, 2000, 2000,
                           2500, 3000, 3000, 3000, 5000, 2000, 3000, 5000, 5000, 1000};
// Indexed by code like the list above, with 21 entries for codes 0 to 20. The 0 at index 16 is a
// real price: that charactor sells on an empty balance.
const int kCharactorPrices[] = {1000, 500,  500,  500,  500,  500,  500, 500, 500, 500, 500,
                                2500, 3000, 3000, 3000, 5000, 0,    500, 800, 800, 1000};

// Both shops run against one manager and one NewUI, so a purchase can be followed from the stored
// coins to the spawned item and the panels.
class ShopTest : public PlayTest {
protected:
  // The manager and the UI are built before any shop, and a shop is added later by the test that
  // needs it.
  ShopTest() {
    Object* m = make("Manager", {0, 0, 0});
    manager = m->addComponent<Manger>();
    // As many entries as the price lists have, so codes 0 to 20 all have something to spawn and 21
    // is the first code past the end.
    for (int i = 0; i < 21; ++i) {
      manager->BuyItems.push_back({"sandbox/props/crate"});
      manager->EpicCharactor.push_back({"sandbox/props/ball"});
    }
    Object* screen = make("Canvas", {0, 0, 0});
    ui = screen->addComponent<NewUI>();
    ui->ItemUI = make("Items", {0, 0, 0});
    ui->ItemShowButton = make("Open Items", {0, 0, 0});
    // Starts hidden, so that finding it active after a purchase proves the purchase showed it.
    ui->ItemShowButton->setActive(false);
  }

  // Builds a shop panel with its own label and reward child. The two fields are filled in before
  // the caller runs a frame, and the tests run that frame before they call Buy.
  template <class Shop>
  Shop* shop(const std::string& name) {
    Object* panel = make(name, {0, 0, 0});
    Object* label = make("Coins", {0, 0, 0});
    label->setParent(panel);
    Object* reward = make("Reward", {0, 0, 0});
    reward->setParent(panel);
    auto* s = panel->addComponent<Shop>();
    s->CoinText = label->addComponent<UiText>();
    s->RewadPanel = reward;
    return s;
  }
  static bool rewardShown(const CoinShop& s) { return s.RewadPanel->activeSelf(); }
  // Writes the stored balance without touching a shop. Buy goes by the new amount at once, with no
  // frame or reopened panel in between.
  void setCoins(int coins) {
    keys::kCoins.write(coins);
    settings().save();
  }
  // A sale adds one entry to this list, so its size counts the sales so far.
  size_t spawned() const { return manager->SpawnedItems.size(); }

  Ref<Manger> manager;
  Ref<NewUI> ui;
};

// Tries each code twice. For code 0 at 500 coins, a balance of 499 is refused and left alone, then
// 507 buys the item and leaves 7.
TEST_F(ShopTest, EveryItemSellsAtItsPriceAndNotForACoinLess) {
  ShopSystem* items = shop<ShopSystem>("Item Shop");
  frame();
  for (int code = 0; code < 21; ++code) {
    const int price = kItemPrices[code];
    setCoins(price - 1);
    items->Buy(code);
    EXPECT_TRUE(rewardShown(*items)) << code;
    EXPECT_EQ(keys::kCoins.read(), price - 1) << code;
    // Codes below this one have sold once each, so the count equals the code as long as the
    // refusal spawned nothing.
    ASSERT_EQ(spawned(), size_t(code)) << code;
    // Hidden by hand after the refusal, so that the check after the sale shows that a paid
    // purchase does not raise it again.
    items->RewadPanel->setActive(false);

    // The 7 spare coins tell a subtraction from a balance simply set to zero.
    setCoins(price + 7);
    items->Buy(code);
    EXPECT_FALSE(rewardShown(*items)) << code;
    EXPECT_EQ(keys::kCoins.read(), 7) << code;
    EXPECT_EQ(items->CoinText->text, "7$") << code;
    ASSERT_EQ(spawned(), size_t(code + 1)) << code;
  }
}

TEST_F(ShopTest, EveryCharactorSellsAtItsPriceAndSixteenIsFree) {
  ShopCharactor* people = shop<ShopCharactor>("Charactor Shop");
  frame();
  for (int code = 0; code < 21; ++code) {
    const int price = kCharactorPrices[code];
    // The sale in the previous pass closed the panel, so it is opened again for this code.
    people->object().setActive(true);
    // Code 16 costs 0, and price - 1 would be a balance of -1. No amount is too small for it, so
    // the refusal is skipped and the sale is tried with 0 coins.
    if (price > 0) {
      setCoins(price - 1);
      people->Buy(code);
      EXPECT_TRUE(rewardShown(*people)) << code;
      EXPECT_TRUE(people->object().activeSelf()) << code;
      EXPECT_EQ(keys::kCoins.read(), price - 1) << code;
      people->RewadPanel->setActive(false);
    }
    const size_t before = spawned();
    // Exactly the price, the smallest balance that must be accepted.
    setCoins(price);
    people->Buy(code);
    EXPECT_EQ(keys::kCoins.read(), 0) << code;
    EXPECT_EQ(spawned(), before + 1) << code;
    EXPECT_FALSE(people->object().activeSelf()) << "a purchase closes the panel; code " << code;
  }
}

TEST_F(ShopTest, CodesOutsideTheListsDoNothingAtAll) {
  ShopSystem* items = shop<ShopSystem>("Item Shop");
  ShopCharactor* people = shop<ShopCharactor>("Charactor Shop");
  frame();
  // With 0 coins a code wrongly taken for a dear item would raise the reward panel; with 100000 it
  // would be sold. Both balances are needed to show that neither happens.
  for (int coins : {0, 100000}) {
    setCoins(coins);
    for (int code : {-1, 21, 22, 1000}) {
      items->Buy(code);
      people->Buy(code);
    }
    EXPECT_EQ(keys::kCoins.read(), coins);
    EXPECT_EQ(spawned(), 0u);
    EXPECT_FALSE(rewardShown(*items));
    EXPECT_FALSE(rewardShown(*people));
    EXPECT_TRUE(people->object().activeSelf());
  }
}

TEST_F(ShopTest, FiveHundredCoinsBuyItemZeroOnceThenTheVideoOfferAppearsAndPays) {
  setCoins(500);
  ShopSystem* items = shop<ShopSystem>("Item Shop");
  Object* canvas = engine.scene().find("Canvas");
  auto* screen = canvas->addComponent<UIForFreeToPlay>();
  screen->shopSystem = items;
  keys::kFirstTime.write(1);  // the sandbox has started before: no first-time coins
  frame();
  EXPECT_EQ(items->CoinText->text, "500$");
  EXPECT_FALSE(rewardShown(*items)) << "hidden on the first frame";

  // Opened first, so that the purchase has a panel to close.
  ui->ItemUI->setActive(true);
  items->Buy(0);
  EXPECT_EQ(spawned(), 1u);
  EXPECT_EQ(keys::kCoins.read(), 0);
  EXPECT_EQ(items->CoinText->text, "0$");
  EXPECT_FALSE(ui->ItemUI->activeSelf()) << "the item panel closes";
  EXPECT_TRUE(ui->ItemShowButton->activeSelf());

  // The balance is now 0 against a price of 500, so this call spawns nothing and offers the video
  // instead.
  items->Buy(0);
  EXPECT_EQ(spawned(), 1u);
  EXPECT_TRUE(rewardShown(*items));

  // Stands in for a video watched to its end. It adds 200 to the stored 0, and through shopSystem
  // the label and the reward panel follow within the same call.
  screen->CompleteMethod(true);
  EXPECT_EQ(keys::kCoins.read(), 200);
  EXPECT_EQ(items->CoinText->text, "200$");
  EXPECT_FALSE(rewardShown(*items));
}

// Ten below the limit, the reward of 200 would pass INT_MAX by 190, and signed overflow is
// undefined in C++. The sum has to be capped before it is stored.
TEST_F(ShopTest, AVideoRewardOnABalanceNearTheIntLimitStopsAtTheLimit) {
  setCoins(INT_MAX - 10);
  ShopSystem* items = shop<ShopSystem>("Item Shop");
  auto* screen = engine.scene().find("Canvas")->addComponent<UIForFreeToPlay>();
  screen->shopSystem = items;
  keys::kFirstTime.write(1);
  frame();
  screen->CompleteMethod(true);
  EXPECT_EQ(keys::kCoins.read(), INT_MAX);
  EXPECT_EQ(items->CoinText->text, std::to_string(INT_MAX) + "$");
}

// No frame runs between the purchase and the checks, so the other shop's label must be brought up
// to date inside Buy: 1000 - 500 = 500 on both.
TEST_F(ShopTest, APurchaseInOneShopShowsTheNewBalanceOnTheOther) {
  ShopSystem* items = shop<ShopSystem>("Item Shop");
  ShopCharactor* people = shop<ShopCharactor>("Charactor Shop");
  setCoins(1000);
  frame();
  people->Buy(1);  // 500
  EXPECT_EQ(people->CoinText->text, "500$");
  EXPECT_EQ(items->CoinText->text, "500$");
}

TEST_F(ShopTest, OpeningAPanelShowsTheBalanceOfTheStore) {
  ShopCharactor* people = shop<ShopCharactor>("Charactor Shop");
  frame();
  people->object().setActive(false);
  // The balance changes while the panel is off. Switching the panel on must read it again, and the
  // checks follow without a frame.
  setCoins(1500);
  people->object().setActive(true);
  EXPECT_EQ(people->Coin, 1500);
  EXPECT_EQ(people->CoinText->text, "1500$");
}

}  // namespace
}  // namespace rd::test
