/*
 * Handles the hub's buttons by switching panels, opening links and loading the scenes of the
 * modes. Panel handlers flip the main panel against one other, starting from the state that awake
 * sets. Mode handlers end in a scene load, and some prepare for it first: the portrait runners
 * hide the banner and turn the screen, and the sandbox hands its map to a carrier object.
 */
#include "shell/main_menu.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/services/links.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"
#include "shell/keys.h"
#include "shell/scene_links.h"

namespace rd {
namespace {

constexpr float kLoadingTrueSeconds = 5.0f;

// Panels are scene data; a missing one is skipped rather than crashing the menu.
void show(const Ref<Object>& panel, bool shown) {
  if (panel) panel->setActive(shown);
}

}  // namespace

void MainMenu::describe(TypeBuilder<MainMenu>& t) {
  t.field("MenuUi", &MainMenu::MenuUi)
      .field("LevelSelectionUi", &MainMenu::LevelSelectionUi)
      .field("ExitUI", &MainMenu::ExitUI)
      .field("Loading", &MainMenu::Loading)
      .field("MenuPlayButton", &MainMenu::MenuPlayButton)
      .field("Title", &MainMenu::Title);
  t.method("PlayButton", &MainMenu::PlayButton)
      .method("ShopButton", &MainMenu::ShopButton)
      .method("ShopBackButton", &MainMenu::ShopBackButton)
      .method("LevelBackButton", &MainMenu::LevelBackButton)
      .method("ExitButton", &MainMenu::ExitButton)
      .method("ExitYes", &MainMenu::ExitYes)
      .method("ExitNo", &MainMenu::ExitNo)
      .method("Rate", &MainMenu::Rate)
      .method("MoreButton", &MainMenu::MoreButton)
      .method("FlyMod", &MainMenu::FlyMod)
      .method("CrushMod", &MainMenu::CrushMod)
      .method("FreeToPlay", &MainMenu::FreeToPlay)
      .method("FunGround", &MainMenu::FunGround)
      .method("StikmanMod", &MainMenu::StikmanMod)
      .method("LoadingTrue", &MainMenu::LoadingTrue);
}

// Sets the visibility of all four panels, so the hub opens the same way however the scene was
// saved.
void MainMenu::awake() {
  show(MenuUi, true);
  show(ExitUI, false);
  show(Loading, false);
  show(LevelSelectionUi, false);
}

void MainMenu::update() {
  // Debug wipe: every key goes, the panels stay as they are.
  if (input().keyDown("D")) settings().deleteAll();
}

void MainMenu::PlayButton() {
  show(MenuUi, false);
  show(LevelSelectionUi, true);
  // LevelBackButton leaves this banner up; within this class only enterPortraitMode hides it.
  if (EasyAds::instance) EasyAds::instance->showBanner();
}

// Only the main panel is handled here, since this class holds no reference to the shop panel; a
// PanelSwitch binding opens and closes that one.
void MainMenu::ShopButton() { show(MenuUi, false); }

void MainMenu::ShopBackButton() { show(MenuUi, true); }

void MainMenu::LevelBackButton() {
  show(MenuUi, true);
  show(LevelSelectionUi, false);
}

void MainMenu::ExitButton() {
  show(ExitUI, true);
  show(MenuUi, false);
}

void MainMenu::ExitYes() {
  // Saving comes before the quit request, so it does not depend on what still runs afterwards.
  settings().save();
  engine().quit();
}

void MainMenu::ExitNo() {
  show(MenuUi, true);
  show(ExitUI, false);
}

void MainMenu::Rate() { openLink(storeLinkForApp()); }

// The link is read from the store at each press, so a newer stored value is used without reloading
// the hub.
void MainMenu::MoreButton() { openLink(keys::kMoreAppLink.read()); }

void MainMenu::FlyMod() { enterPortraitMode(kFlyModScene); }

void MainMenu::CrushMod() { enterPortraitMode(kCrushModScene); }

void MainMenu::enterPortraitMode(const char* scene) {
  if (EasyAds::instance) EasyAds::instance->hideBanner();
  // A runner not in the build is refused with the load's own log line; the hub stays landscape.
  if (engine().buildIndexOf(scene) < 0) {
    engine().loadScene(scene);
    return;
  }
  setScreenOrientation(ScreenOrientation::Portrait);
  engine().loadScene(scene);
}

void MainMenu::FreeToPlay(int Map) {
  // The carrier takes the map to the sandbox; it survives the load. Without one the sandbox still
  // opens, as authored.
  if (auto* carrier = scene().findObjectOfType<ItemChange>())
    carrier->MapNumber = Map;
  else
    logLine("FreeToPlay: no ItemChange carrier in the scene; map " + std::to_string(Map) + " is not passed on");
  engine().loadScene(kLoadingMainScene);
}

// The relay scene takes its target from the name stored under "LevelLoad". Nothing is written
// here, so the name must already be in the store; otherwise the relay returns to the hub.
void MainMenu::FunGround() { engine().loadScene(kLoadingScene); }

void MainMenu::StikmanMod() { engine().loadScene(kStickMainScene); }

void MainMenu::LoadingTrue() { startRoutine(loadMainAfterWait()); }

// The wait suspends only this routine, so the menu goes on running during the five seconds.
Routine MainMenu::loadMainAfterWait() {
  co_await seconds(kLoadingTrueSeconds);
  engine().loadScene(kMainScene);
}

}  // namespace rd
