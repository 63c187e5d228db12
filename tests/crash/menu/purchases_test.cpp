// The crash menu's purchases: price tags against the stored balance, the level 9 bundle, two tags
// pressed in a row, coins won elsewhere while the menu is open, badges, the balance label and the
// level buttons that start a run.
#include <optional>

#include "crash/menu/button_level.h"
#include "crash/menu/main_menus.h"
#include "crash/menu/purchase_badge.h"
#include "crash/menu/sound_options.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "crash_menu_fixture.h"

namespace rd::test {
namespace {

constexpr const char* kLevel1 = "/Canvas/Levels/Board/Level2";  // level index 1, key "level1"
constexpr const char* kLevel2 = "/Canvas/Levels/Board/Level3";
constexpr const char* kLevel9 = "/Canvas/Levels/Board/Level10";
// Vehicles are offset by one like the levels: the object Vehicle2 stores under key "vehicle1", and
// Vehicle9 further down under "vehicle8".
constexpr const char* kVehicle1 = "/Canvas/Vehicles/Board/Vehicle2";

class PurchasesTest : public CrashMenuTest {
protected:
  crash::ButtonLevel& tag(const std::string& button) { return component<crash::ButtonLevel>(button + "/Tag"); }
  // Presses the tag of `button`, then the panel's OK button.
  void buy(const std::string& button) {
    // The ASSERT inside press() returns from press() alone, so a panel that failed to open is
    // reported there and confirm() still runs after it.
    press(button);
    confirm();
  }
  void press(const std::string& button) {
    click(button + "/Tag");
    ASSERT_TRUE(at("/Canvas/Confirm").activeSelf()) << button;
  }
  void confirm() { click("/Canvas/Confirm/Board/Buy"); }
  // Tells a key that was never written from one that holds 0, so a refused purchase can be checked
  // for leaving no entry behind.
  std::optional<int> stored(const std::string& key) {
    if (!settings().hasKey(key)) return std::nullopt;
    return settings().getInt(key, 0);
  }
};

TEST_F(PurchasesTest, ABuyTakesThePriceFromTheStoredBalanceAndUnlocksTheButton) {
  struct Case {
    int coins;
    const char* button;
    const char* key;
    bool bought;
    int coinsAfter;
  };
  // Level 1 costs 500 and vehicle 1 costs 400: 1200 - 500 = 700 and 1200 - 400 = 800. A balance
  // equal to the price is enough (500 leaves 0), while 499 is one coin short and stays untouched.
  const Case cases[] = {
      {1200, kLevel1, "level1", true, 700},     {500, kLevel1, "level1", true, 0},
      {499, kLevel1, "level1", false, 499},     {1200, kVehicle1, "vehicle1", true, 800},
      {0, kVehicle1, "vehicle1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
    // The store is reopened before the menu for each case. Otherwise the level 1 bought in the
    // first case would already be unlocked in the second, which expects to pay for it again.
    openSettings("");
    open(c.coins);
    if (std::string(c.button) == kVehicle1) click("/Canvas/Tabs/VehiclesTab");
    crash::ButtonLevel& t = tag(c.button);
    EXPECT_EQ(t._btn->interactable, c.bought) << "the tag is pressable only when affordable";
    // Called directly instead of clicking the tag, which bypasses the button's interactable flag.
    // The unaffordable cases must keep their coins even when the request gets past the disabled
    // button.
    t.ConfirmBuy();
    confirm();
    EXPECT_EQ(keys::kCoins.read(), c.coinsAfter);
    EXPECT_EQ(stored(c.key), c.bought ? std::optional<int>(1) : std::nullopt);
    // A purchase swaps two states together: the button under the tag becomes pressable and the tag
    // disappears. A refused one leaves both as they were.
    EXPECT_EQ(component<Button>(c.button).interactable, c.bought);
    EXPECT_EQ(at(std::string(c.button) + "/Tag").activeSelf(), !c.bought);
  }
}

TEST_F(PurchasesTest, LevelNineComesWithVehicleEightChosen) {
  open(8000);
  // Another vehicle is chosen first, so the 8 read back below can come from the bundle alone. The
  // balance of 8000 is exactly the price, hence the 0 that remains.
  keys::kCurPlayer.write(2);
  buy(kLevel9);
  EXPECT_EQ(keys::kCoins.read(), 0);
  EXPECT_EQ(stored("level9"), 1);
  EXPECT_EQ(stored("vehicle8"), 1);
  EXPECT_EQ(stored("curPlayer"), 8);
  click("/Canvas/Tabs/VehiclesTab");
  frames(1);
  EXPECT_FALSE(at("/Canvas/Vehicles/Board/Vehicle9/Tag").activeSelf()) << "vehicle 8 shows as bought";
  EXPECT_TRUE(at("/Canvas/Vehicles/Board/Vehicle9/Chosen").activeSelf());
}

TEST_F(PurchasesTest, TwoTagsPressedBeforeConfirmingBuyOnlyTheSecond) {
  open(1200);
  press(kLevel1);
  // Declining has to drop level 1 as the pending item. The next confirmation then charges 1000 for
  // level 2 alone, and 1200 - 1000 leaves 200.
  click("/Canvas/Confirm/Board/No");
  press(kLevel2);
  confirm();
  EXPECT_EQ(stored("level1"), std::nullopt);
  EXPECT_EQ(stored("level2"), 1);
  EXPECT_EQ(keys::kCoins.read(), 200);
  EXPECT_FALSE(tag(kLevel1)._btn->interactable) << "200 coins no longer cover level 1";
}

// The balance runs 1200 - 500 = 700, - 400 = 300, + 600 = 900, - 800 = 100. Each purchase has to
// start from the stored value, because a copy held by the menu or a tag would lose either the
// earlier spending or the reward.
TEST_F(PurchasesTest, TagsBoughtInARowSpendOneBalanceAndKeepCoinsWonElsewhere) {
  open(1200);
  buy(kLevel1);
  click("/Canvas/Tabs/VehiclesTab");
  buy(kVehicle1);
  EXPECT_EQ(keys::kCoins.read(), 300) << "the second tag must not spend from a copy taken when it started";
  keys::kCoins.write(keys::kCoins.read() + 600);  // a rewarded video elsewhere while the menu is open
  // One frame passes between the outside write and the press so that the open menu can take up the
  // new balance; at 300 coins the 800 tag was out of reach.
  frames(1);
  buy("/Canvas/Vehicles/Board/Vehicle3");  // vehicle 2, 800 coins: only the reward makes it affordable
  EXPECT_EQ(keys::kCoins.read(), 100);
  EXPECT_EQ(stored("vehicle2"), 1);
  frames(1);
  EXPECT_EQ(component<crash::MainMenus>("/Menu").Coins, 100);
  EXPECT_EQ(component<UiText>("/Canvas/Coins/Amount").text, "100");
}

// 1200 coins would cover the 500 twice, so lack of money cannot hide a second charge: it would
// show as 200 instead of 700.
TEST_F(PurchasesTest, ABoughtItemIsNotChargedTwice) {
  open(1200);
  crash::ButtonLevel& t = tag(kLevel1);
  t.Buy();
  t.Buy();
  EXPECT_EQ(keys::kCoins.read(), 700);
}

TEST_F(PurchasesTest, TagsWithKeysThatCannotBeStoredStayLocked) {
  struct Case {
    const char* name;
    bool item;
  };
  // The accepted names are a lowercase "level" or "vehicle" followed by a number from 1 up without
  // a leading zero; "level0" and "level01" both fail.
  const Case cases[] = {{"level1", true},   {"vehicle8", true}, {"level12", true},  {"level", false},
                        {"level0", false},  {"level01", false}, {"Level3", false},  {"vehicle-1", false},
                        {"lvl3", false},    {"", false}};
  for (const Case& c : cases) EXPECT_EQ(crash::ButtonLevel::isItemKey(c.name), c.item) << c.name;

  open(5000);
  crash::ButtonLevel& t = tag(kLevel1);
  // The name is changed after the menu has opened, so start() is run again by hand to make the tag
  // check its key anew. With 5000 coins the price is no obstacle, and only the bad key can stop
  // the purchase.
  t.Name = "level01";
  LogCapture log;
  t.start();
  EXPECT_TRUE(log.contains("'level01' at price 500 is not a purchase")) << log.text();
  t.Buy();
  EXPECT_EQ(keys::kCoins.read(), 5000);
  EXPECT_EQ(stored("level01"), std::nullopt);
}

TEST_F(PurchasesTest, BadgesCountWhatTheBalanceBuysAndIsNotBoughtYet) {
  open(0);
  Object* holder = engine.scene().createObject("Badge");
  auto* badge = holder->addComponent<crash::PushLevel>();
  badge->price = {100, 200, 300};
  struct Case {
    int coins;
    bool item1Bought;
    int count;
  };
  // Each price is compared with the whole balance, not with what is left after the cheaper items:
  // 300 coins with item 1 (200) bought count both 100 and 300, although they cannot be paid
  // together. The position in the price list is also the index of the stored key.
  const Case cases[] = {{250, false, 2}, {250, true, 1}, {50, false, 0}, {300, true, 2}};
  for (const Case& c : cases) {
    openSettings("");
    keys::kCoins.write(c.coins);
    if (c.item1Bought) keys::kCrashLevel[1].write(1);
    badge->RefreshPurchase();
    EXPECT_EQ(badge->_avaliable, c.count) << c.coins << (c.item1Bought ? " with item 1 bought" : "");
  }
  // The second half looks at the badge on the menu's own tab, which must follow the store without
  // a call to RefreshPurchase. 1200 coins cover level 1 (500) and level 2 (1000), hence "2"; with
  // nothing affordable the badge is hidden.
  openSettings("");
  keys::kCoins.write(1200);
  frames(1);
  EXPECT_TRUE(at("/Canvas/Tabs/LevelBadge/Badge").activeSelf());
  EXPECT_EQ(component<UiText>("/Canvas/Tabs/LevelBadge/Badge/Count").text, "2");
  keys::kCoins.write(0);
  frames(1);
  EXPECT_FALSE(at("/Canvas/Tabs/LevelBadge/Badge").activeSelf());
}

TEST_F(PurchasesTest, TheBalanceLabelShowsTheWordUnlessTheNumberStandsAlone) {
  EXPECT_EQ(crash::MainMenus::balanceText(1200, false), "Score: 1200");
  EXPECT_EQ(crash::MainMenus::balanceText(1200, true), "1200");
}

TEST_F(PurchasesTest, ALevelButtonStartsTheRunOnItsLevelOnceBought) {
  open(1200);
  LogCapture log;
  click("/Canvas/Levels/Board/Level1");
  EXPECT_EQ(keys::kCurLevel.read(), 0);
  // The failed scene load is the proof that the click tried to start the run.
  EXPECT_TRUE(log.contains("Scene 'test' couldn't be loaded")) << log.text();
  // 5 belongs to neither button used here, so a locked button that wrote its level would be
  // noticed.
  keys::kCurLevel.write(5);
  click(kLevel1);
  EXPECT_EQ(keys::kCurLevel.read(), 5) << "a locked level's button does nothing";
  buy(kLevel1);
  click(kLevel1);
  EXPECT_EQ(keys::kCurLevel.read(), 1);
}

TEST_F(PurchasesTest, TheSoundSwitchKeepsItsChoice) {
  // A stored 1 means muted: the switch reads it on opening and shows the off sprite, and a click
  // writes 0 back and changes the sprite at once.
  keys::kSound.write(1);
  open(0);
  auto& sound = component<crash::SoundOptions>("/Canvas/Sound");
  auto& image = component<UiImage>("/Canvas/Sound");
  EXPECT_EQ(sound.mute, 1);
  EXPECT_EQ(image.sprite, sound._spOff);
  click("/Canvas/Sound");
  EXPECT_EQ(keys::kSound.read(), 0);
  EXPECT_EQ(image.sprite, sound._spOn);
}

}  // namespace
}  // namespace rd::test
