#pragma once
// The run scene's menu buttons: back to the crash menu and a new run, each through the closing
// vignette when the scene's camera has one, quitting, and the click sound.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd {
class SoundSource;
}

namespace rd::crash {

class GameMenu : public Behaviour {
public:
  static void describe(TypeBuilder<GameMenu>& t);

  static constexpr const char* kMenuScene = "StickMain";
  static constexpr const char* kRunScene = "test";

  AssetPath _sfxClick;      // the click sound (scene)
  Ref<SoundSource> _audio;  // its own sound source, taken on the first frame

  void BackMenu();
  void RestartGame();
  void ExitGame();
  void PlayClickSound();

  void start() override;

private:
  // Through the scene's CamEffect when there is one, else at once.
  void leaveTo(const char* scene);
};

}  // namespace rd::crash
