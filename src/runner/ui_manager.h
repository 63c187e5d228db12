#pragma once
// The runner's screens: the labels of coins, distance and scores, and the face that reacts to the
// start and the end of a run. At the end it turns the distance into the score, keeps the best one
// and pays the score into the shared coins.
#include "platform/core/registry.h"
#include "platform/render/animator.h"
#include "platform/ui/ui_text.h"

namespace rd::runner {

class UIManager : public Behaviour {
public:
  static void describe(TypeBuilder<UIManager>& t);

  // The screens of the running scene; empty once its object goes.
  inline static Ref<UIManager> Instance;

  Ref<Animator> faceAnim;  // plays "start_game_effect" and "game_over_effect"
  Ref<Object> mouth, hurt, blood;
  Ref<Object> finger2nd;   // the hint hidden when play begins
  Ref<UiText> scoreInGameText;
  Ref<UiText> currentScoreText;  // coins before a run, the last score after it
  Ref<UiText> bestScoreText;

  void StartGame();
  void Die();
  void SetScoreText();
  Routine GameOverShow();

  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace rd::runner
