/*
 * Turns the run scene's menu buttons into scene changes, a quit or a click sound. Both scene
 * changes go through one helper that picks between a fade and a direct load. The sound source is
 * taken at start, and clicks without one are silent.
 */
#include "crash/menu/game_menu.h"

#include "crash/camera/cam_effect.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace rd::crash {

void GameMenu::describe(TypeBuilder<GameMenu>& t) {
  t.field("_sfxClick", &GameMenu::_sfxClick)
      .method("BackMenu", &GameMenu::BackMenu)
      .method("RestartGame", &GameMenu::RestartGame)
      .method("ExitGame", &GameMenu::ExitGame)
      .method("PlayClickSound", &GameMenu::PlayClickSound);
}

void GameMenu::start() { _audio = object().getComponent<SoundSource>(); }

void GameMenu::BackMenu() { leaveTo(kMenuScene); }

void GameMenu::RestartGame() { leaveTo(kRunScene); }

void GameMenu::ExitGame() { engine().quit(); }

void GameMenu::PlayClickSound() {
  if (SoundSource* audio = _audio.get(); audio && !_sfxClick.empty()) audio->playOneShot(_sfxClick);
}

void GameMenu::leaveTo(const char* name) {
  // Looked up on each call, so a scene without the effect still changes.
  if (auto* fade = scene().findObjectOfType<CamEffect>()) fade->PlayScene(name);
  else engine().loadScene(name);
}

}  // namespace rd::crash
