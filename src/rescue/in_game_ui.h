#pragma once
// The in-level screen: the HUD with the throwable buttons and counts, and the won, lost and pause
// panels. It decides when the level is won (no enemy left) or lost (nothing left to throw), each
// by a delayed call that it schedules on every frame its test holds.
#include <string>

#include "platform/core/registry.h"

namespace rd {
class UiText;
}

namespace rd::rescue {

class GameManager;

class InGameUI : public Behaviour {
public:
  static void describe(TypeBuilder<InGameUI>& t);

  Ref<Object> LevelModeHUD, GameOverUi, GameWonUi, PauseUi;
  Ref<UiText> LevelNO, ScoreText, Coins, KnifeCount, BombCount, BaloonCount;
  Ref<Object> selectedknife, selectedbomb, selectedbaloon;
  Ref<GameManager> gameManager;
  float x = 1;  // opacity of the level number, fading to 0

  static constexpr float kGameoverDelay = 2;  // seconds after the last throw
  static constexpr float kWinDelay = 1;       // seconds after the last enemy died

  void ArrowButton();
  void BombButton();
  void BaloonButton();
  void PauseButton();
  void Resume();
  void Restart();
  void HomeButton();
  void NextLevel();
  void PlayRewardVideo();
  void OnCompleteRewardedAdToEarnCoins(bool completed, std::string advertiser);
  // The delayed calls: the lost panel (or the won one when no enemy is left) and the won panel.
  void Gameover();
  void Active();

  void awake() override;
  void start() override;
  void update() override;

private:
  void select(bool knife, bool bomb, bool baloon);
  // The scene that follows this level: the next level of the table, else the hub.
  std::string nextScene() const;
};

}  // namespace rd::rescue
