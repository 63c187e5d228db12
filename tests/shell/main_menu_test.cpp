// The hub: its panels, the banner, the mode buttons, the links, exit and the debug wipe.
#include <filesystem>

#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_module.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"
#include "shell/keys.h"
#include "shell/main_menu.h"
#include "../temp_folder.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

// Every test starts with the hub loaded and one frame run. Buttons are pressed by calling the
// MainMenu method directly, while keys go in through the engine as input events.
class MainMenuTest : public ShellTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(engine.loadSceneNow("Hub"));
    frame();
  }
  void key(const char* name, bool pressed) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.name = name;
    e.pressed = pressed;
    engine.inputEvent(e);
  }
  // Looks the component up on every call, so no reference is held across a scene load. It needs a
  // current scene that has a "Menu" object.
  MainMenu& menu() { return component<MainMenu>("Menu"); }
  // Which of the main, level, exit and loading panels are shown, as "1000".
  std::string panels() {
    std::string s;
    // The order here fixes the digits: "0010" means that only the exit panel is shown.
    for (const char* p : {"/Canvas/Main", "/Canvas/Levels", "/Canvas/Exit", "/Canvas/Loading"})
      s += at(p).activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(MainMenuTest, PanelsFollowTheButtons) {
  EXPECT_EQ(panels(), "1000") << "the hub starts on its main panel";
  struct Step {
    void (MainMenu::*press)();
    const char* panels;
  };
  // The steps run on one menu in sequence, so each expected string depends on the steps before it.
  // The shop shows none of the four panels, hence "0000". The last pair shows that ShopBackButton
  // only turns the main panel on: pressed from the levels panel it leaves both up, "1100".
  const Step steps[] = {
      {&MainMenu::PlayButton, "0100"},      {&MainMenu::LevelBackButton, "1000"},
      {&MainMenu::ExitButton, "0010"},      {&MainMenu::ExitNo, "1000"},
      {&MainMenu::ShopButton, "0000"},      {&MainMenu::ShopBackButton, "1000"},
      {&MainMenu::PlayButton, "0100"},      {&MainMenu::ShopBackButton, "1100"},
  };
  for (const Step& s : steps) {
    (menu().*s.press)();
    EXPECT_EQ(panels(), s.panels);
  }
  // ExitButton was among the steps, yet it only opened its panel.
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(MainMenuTest, PlayButtonShowsTheBannerAndRunnerButtonsHideItAndTurnUpright) {
  menu().PlayButton();
  EXPECT_TRUE(ads().bannerOnScreen());
  menu().CrushMod();  // not in this build: refused, and the hub stays landscape
  EXPECT_FALSE(ads().bannerOnScreen());
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Landscape);
  // Brings the banner back. Without this the check after FlyMod would pass merely because CrushMod
  // had already hidden it.
  menu().PlayButton();
  menu().FlyMod();
  EXPECT_FALSE(ads().bannerOnScreen());
  // The turn happens within the button call, before the new scene is in. The same check after the
  // frame shows that the load does not undo it.
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Portrait);
  frame();
  EXPECT_EQ(engine.scene().name(), "FlyMod");
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Portrait);
}

TEST_F(MainMenuTest, ModesThatAreNotInTheBuildAreRefusedAndTheHubStays) {
  struct Case {
    void (MainMenu::*press)();
    const char* scene;
  };
  const Case cases[] = {{&MainMenu::CrushMod, "Crush Mod"}, {&MainMenu::StikmanMod, "StickMain"}};
  for (const Case& c : cases) {
    // A fresh capture for each case, so the refusal of one scene cannot satisfy the check for the
    // next.
    LogCapture log;
    (menu().*c.press)();
    frame();
    EXPECT_EQ(engine.scene().name(), "Hub");
    EXPECT_TRUE(log.contains("Scene '" + std::string(c.scene) + "' couldn't be loaded because it is not in the build"))
        << log.text();
  }
  // After two refusals the same hub must still be able to leave for a scene that is in the build.
  menu().FunGround();
  frame();
  EXPECT_EQ(engine.scene().name(), "Loading");
}

TEST_F(MainMenuTest, FreeToPlayWithoutACarrierStillEntersTheSandbox) {
  // The hub brings its own carrier, so it has to be removed first. The frame lets the removal take
  // effect before the button is pressed.
  engine.scene().destroy(&ItemChange::Instance->object());
  frame();
  LogCapture log;
  menu().FreeToPlay(2);
  frame();
  EXPECT_EQ(engine.scene().name(), "LoadingMain");
  EXPECT_TRUE(log.contains("FreeToPlay: no ItemChange carrier in the scene")) << log.text();
}

TEST_F(MainMenuTest, RateAndMoreOpenTheLinksStoredAtTheMomentOfTheClick) {
  // Nothing has been written yet, so the first two clicks use the fallbacks of the keys. The
  // writes that follow must change the next two clicks without reloading the scene.
  menu().Rate();
  menu().MoreButton();
  keys::kStoreDetailsPrefix.write("https://store.example/details?id=");
  keys::kAppId.write("com.studio.other");
  keys::kMoreAppLink.write("https://store.example/more");
  menu().Rate();
  menu().MoreButton();
  EXPECT_EQ(recordedLinks(), (std::vector<std::string>{
                                 "market://details?id=com.studio.ragdoll",
                                 keys::kMoreAppLink.fallback,
                                 "https://store.example/details?id=com.studio.other",
                                 "https://store.example/more",
                             }));
}

TEST_F(MainMenuTest, ExitYesSavesTheStoreAndQuits) {
  test::TempFolder folder;
  auto file = std::filesystem::path(folder.file("settings.json"));
  // Moves the settings to a real file, since the test is about what reaches the disk.
  openSettings(file.string());
  keys::kCoins.write(1234);
  menu().ExitButton();
  EXPECT_FALSE(engine.quitRequested()) << "quitting takes two presses";
  menu().ExitYes();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(settings().hasUnsavedChanges());
  // A second store reads the file from scratch, so 1234 can only come from the disk and not from
  // the memory of the first store.
  EXPECT_EQ(SettingsStore(file.string()).getInt("Coins"), 1234);
  // Lets go of the file before the folder is deleted at the end of the scope.
  openSettings("");
}

TEST_F(MainMenuTest, TheDKeyWipesTheWholeStoreAndLeavesThePanels) {
  keys::kCoins.write(5000);
  keys::kFirstTime.write(1);
  keys::kLevel[7].write(1);
  keys::kLanguage.write("RU");
  menu().PlayButton();
  key("A", true);
  frame();
  EXPECT_EQ(keys::kCoins.read(), 5000) << "only D wipes";
  key("D", true);
  frame();
  // An empty object means that no key is left at all, not just that the four written above are
  // gone.
  EXPECT_EQ(settings().toJson(), nlohmann::json::object());
  EXPECT_EQ(keys::kCoins.read(), 0);
  EXPECT_EQ(panels(), "0100");
  keys::kCoins.write(10);
  frame();  // D is still held: it wiped once, when it went down
  EXPECT_EQ(keys::kCoins.read(), 10);
}

TEST_F(MainMenuTest, LoadingTrueLoadsMainAfterFiveSecondsOfGameTime) {
  callMethod(menu(), "LoadingTrue");
  // At 60 frames a second this is 4 s. The next 60 frames run at half speed and add only 0.5 s, so
  // a timer on unscaled time would already have fired at the check for "Hub".
  for (int i = 0; i < 60 * 4; ++i) frame();
  engine.time().timeScale = 0.5f;
  for (int i = 0; i < 60 * 1; ++i) frame();
  EXPECT_EQ(engine.scene().name(), "Hub") << "4.5 s of game time so far";
  // The last 0.5 s takes 60 frames at half speed; two more leave room for rounding and for the
  // load itself.
  for (int i = 0; i < 62; ++i) frame();
  EXPECT_EQ(engine.scene().name(), "Main");
}

}  // namespace
}  // namespace rd::test
