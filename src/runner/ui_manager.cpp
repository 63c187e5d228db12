/*
 * Shows the runner's start and end on screen and settles the score. One manager is reachable
 * through Instance, and the player's code calls it when a touch lands on a widget and when the run
 * ends. The end shows the hurt face, stores and pays the score at once, and leaves the change of
 * face to a routine that finishes later. Scores and coins live in stored keys, which the labels
 * are read from.
 */
#include "runner/ui_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/behaviour_kit.h"
#include "runner/constants_zeb.h"
#include "runner/game_controller.h"
#include "runner/rounding.h"
#include "shell/localization_manager.h"

namespace rd::runner {

namespace {

constexpr float kGameOverSeconds = 0.8f;

std::string whole(float v) { return std::to_string(static_cast<long long>(v)); }

void setText(const Ref<UiText>& label, const std::string& text) {
  if (UiText* l = label.get()) l->text = text;
}

// The label's lead-in in the player's language, the English one without a table.
std::string word(std::string_view key, const char* english) {
  LocalizationManager* table = LocalizationManager::instance.get();
  std::optional<std::string> w = table ? table->GetWord(key) : std::nullopt;
  return w ? *w : english;
}

// Adds to the coins read just now, never going below 0 nor past the largest int.
void addCoins(long long amount) {
  // Summed as long long so a large total cannot overflow: 2147483600 coins plus 100 is stored as
  // 2147483647.
  const long long sum = static_cast<long long>(keys::kCoins.read()) + amount;
  keys::kCoins.write(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace

void UIManager::describe(TypeBuilder<UIManager>& t) {
  t.field("faceAnim", &UIManager::faceAnim)
      .field("mouth", &UIManager::mouth)
      .field("hurt", &UIManager::hurt)
      .field("blood", &UIManager::blood)
      .field("finger2nd", &UIManager::finger2nd)
      .field("scoreInGameText", &UIManager::scoreInGameText)
      .field("currentScoreText", &UIManager::currentScoreText)
      .field("bestScoreText", &UIManager::bestScoreText)
      .method("StartGame", &UIManager::StartGame)
      .method("Die", &UIManager::Die);
}

void UIManager::awake() {
  // A second manager destroys its own object and leaves the first one in place.
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
}

void UIManager::onDestroy() {
  // The comparison matters for a duplicate: its destruction must not clear the reference to the
  // manager that stays.
  if (Instance == this) Instance.reset();
}

void UIManager::start() {
  setText(currentScoreText, std::to_string(keys::kCoins.read()) + "$");
  setText(bestScoreText, word("runner.best", "Best: ") + whole(ConstantsZeb::BEST_SCORE.read()));
}

void UIManager::StartGame() {
  hide(mouth);
  if (Animator* anim = faceAnim.get()) anim->play("start_game_effect");
}

void UIManager::Die() {
  show(hurt);
  SetScoreText();
  startRoutine(GameOverShow());
}

void UIManager::SetScoreText() {
  GameController* controller = GameController::Instance.get();
  float score = 0;
  // In any other state the score stays 0, so the labels show the stored values and no coins are
  // added.
  if (controller && controller->GameState == GAMESTATE::OVER) {
    score = roundHalfEven(controller->MovedDistance());
    ConstantsZeb::LAST_SCORE.write(score);
    // The best score is written before its label is filled below, so a new record shows at once.
    if (score > ConstantsZeb::BEST_SCORE.read()) ConstantsZeb::BEST_SCORE.write(score);
  }
  setText(currentScoreText, whole(ConstantsZeb::LAST_SCORE.read()) + "$");
  setText(bestScoreText, word("runner.best_score", "Best Score: ") + whole(ConstantsZeb::BEST_SCORE.read()));
  // Each call in the OVER state pays again, so it must run once per run; RunnerPlayer::Die()
  // ensures that by returning early when the state is already OVER.
  addCoins(static_cast<long long>(score));
}

Routine UIManager::GameOverShow() {
  // Die() returns while this waits, so the hurt face stays up for 0.8 seconds before the mouth
  // comes back.
  co_await seconds(kGameOverSeconds);
  hide(hurt);
  hide(blood);
  show(mouth);
  if (Animator* anim = faceAnim.get()) anim->play("game_over_effect");
}

}  // namespace rd::runner
