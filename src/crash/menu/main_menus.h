#pragma once
// The crash menu's manager: shows the coin balance, starts a run on the chosen level, leads back to
// the entry scene or to a scene by build index, plays the click sound, writes the chosen style and
// quits. It shows the banner when the menu starts.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd {
class SoundSource;
class UiText;
}  // namespace rd

namespace rd::crash {

class MainMenus : public Behaviour {
public:
  static void describe(TypeBuilder<MainMenus>& t);

  static constexpr const char* kRunScene = "test";
  static constexpr const char* kScoreWord = "Score: ";

  bool IsScoreWordShow = false;  // true: the label shows the number alone (scene)
  int Coins = 0;                 // coins; the stored balance, read every frame
  Ref<UiText> _txtScore;         // the balance label (scene)
  AssetPath _sfxClick;           // the click sound (scene)
  Ref<SoundSource> _audio;       // its own sound source, taken on the first frame

  // The label's text for a balance: "Score: 1200", or "1200" when the word is not shown.
  static std::string balanceText(int coins, bool numberOnly);

  // Writes `level` to "curLevel" and loads the run scene.
  void NewGame(int level);
  void LoadLevel(int buildIndex);
  // The entry scene (build index 0).
  void Main();
  void ExitGame();
  // Writes its argument to "style".
  void ChangeStyle(int style);
  void PlayClickSound();
  // Deletes every key of the store (a debug action; the menu scene has no button for it).
  void ClearSave();

  void start() override;
  void update() override;
};

}  // namespace rd::crash
