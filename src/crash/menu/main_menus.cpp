/*
 * Runs the crash menu from the settings store: the balance is read at start and again on each
 * update, then written into the label. The methods meant for buttons store a choice, load a scene,
 * quit or play a sound. The level chosen for a run passes through the store, not through an
 * argument to the scene load.
 */
#include "crash/menu/main_menus.h"

#include <string>

#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_text.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"

namespace rd::crash {

void MainMenus::describe(TypeBuilder<MainMenus>& t) {
  t.field("IsScoreWordShow", &MainMenus::IsScoreWordShow)
      .field("Coins", &MainMenus::Coins)
      .field("_txtScore", &MainMenus::_txtScore)
      .field("_sfxClick", &MainMenus::_sfxClick)
      .method("NewGame", &MainMenus::NewGame)
      .method("LoadLevel", &MainMenus::LoadLevel)
      .method("Main", &MainMenus::Main)
      .method("ExitGame", &MainMenus::ExitGame)
      .method("ChangeStyle", &MainMenus::ChangeStyle)
      .method("PlayClickSound", &MainMenus::PlayClickSound)
      .method("ClearSave", &MainMenus::ClearSave);
}

std::string MainMenus::balanceText(int coins, bool numberOnly) {
  return (numberOnly ? std::string() : std::string(kScoreWord)) + std::to_string(coins);
}

void MainMenus::start() {
  _audio = object().getComponent<SoundSource>();
  // The field is the fallback, so without a stored balance the scene's value is kept.
  Coins = keys::kCoins.readOr(Coins);
  if (EasyAds* ads = EasyAds::instance.get()) ads->showBanner();
}

void MainMenus::update() {
  // Read every frame: a purchase on this menu, or coins won elsewhere, show at once.
  Coins = keys::kCoins.readOr(Coins);
  if (UiText* label = _txtScore.get()) label->text = balanceText(Coins, IsScoreWordShow);
}

void MainMenus::NewGame(int level) {
  // Stored before the load, so the run scene can read the chosen level as it starts.
  keys::kCurLevel.write(level);
  engine().loadScene(kRunScene);
}

// Unlike NewGame, this leaves the stored level as it was.
void MainMenus::LoadLevel(int buildIndex) { engine().loadScene(buildIndex); }

void MainMenus::Main() { engine().loadScene(0); }

void MainMenus::ExitGame() { engine().quit(); }

void MainMenus::ChangeStyle(int style) { keys::kStyle.write(style); }

void MainMenus::PlayClickSound() {
  if (SoundSource* audio = _audio.get(); audio && !_sfxClick.empty()) audio->playOneShot(_sfxClick);
}

void MainMenus::ClearSave() { settings().deleteAll(); }

}  // namespace rd::crash
