/*
 * Runs an endless chain of puzzles on top of the GameManager, whose counters are the shared state.
 * nextPuzzle() swaps the layout, refills the knives and sets the enemy count; update() waits for
 * that count to reach zero, scores and calls nextPuzzle() again. start() must find the manager
 * before the first puzzle is drawn, since nextPuzzle() uses it without a test.
 */
#include "rescue/infinite_mode.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/ui/ui_text.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/in_game_ui.h"
#include "shell/keys.h"

namespace rd::rescue {

void InfiniteMode::describe(TypeBuilder<InfiniteMode>& t) {
  t.field("Puzzles", &InfiniteMode::Puzzles)
      .field("KnivesPerPuzzle", &InfiniteMode::KnivesPerPuzzle)
      .field("ScoreText", &InfiniteMode::ScoreText)
      .field("BestText", &InfiniteMode::BestText)
      .field("score", &InfiniteMode::score)
      .field("best", &InfiniteMode::best);
}

void InfiniteMode::start() {
  gameManager_ = scene().findObjectOfType<GameManager>();
  best = keys::kInfScore.read();
  if (!gameManager_) return warn(*this, "no GameManager; the endless game cannot run");
  if (Puzzles.empty()) return warn(*this, "no puzzles to draw from");
  nextPuzzle();
}

void InfiniteMode::update() {
  hideLevelNumber();
  GameManager* gm = gameManager_.get();
  // A puzzle that failed to spawn also has an enemy count of 0, so the test of puzzle_ keeps it
  // from scoring a point on every frame.
  if (!gm || gm->GameOver || !puzzle_ || gm->BadPeopleInScene > 0) return;
  ++score;
  if (score > best) {
    best = score;
    // Stored as soon as it is beaten, so the record does not depend on how the run ends.
    keys::kInfScore.write(best);
  }
  nextPuzzle();
}

void InfiniteMode::nextPuzzle() {
  if (Object* old = puzzle_.get()) scene().destroy(old);
  int pick = Random::range(0, static_cast<int>(Puzzles.size()));
  // Keeps a layout from coming twice in a row when there is a choice: with 4 layouts, drawing 3
  // right after 3 gives (3 + 1) % 4 = 0. The initial lastPick_ of -1 matches no draw.
  if (Puzzles.size() > 1 && pick == lastPick_) pick = (pick + 1) % static_cast<int>(Puzzles.size());
  lastPick_ = pick;
  puzzle_ = spawn(*this, Puzzles[static_cast<size_t>(pick)], Vec3(0));
  GameManager& gm = *gameManager_;
  gm.KnifeOfLevel = KnivesPerPuzzle;
  // Counts the enemies under the new puzzle only, so those of the old one cannot hold up the next
  // point.
  gm.BadPeopleInScene = puzzle_ ? static_cast<int>(puzzle_->getComponentsInChildren<EnemyScript>().size()) : 0;
  showScore();
}

// The screen comes with the level manager's first frame, so it is looked for until it is there.
void InfiniteMode::hideLevelNumber() {
  if (levelNumberHidden_) return;
  const InGameUI* ui = scene().findObjectOfType<InGameUI>();
  if (!ui) return;
  levelNumberHidden_ = true;
  if (UiText* number = ui->LevelNO.get()) number->object().setActive(false);
}

void InfiniteMode::showScore() {
  if (UiText* label = ScoreText.get()) label->text = std::to_string(score);
  if (UiText* label = BestText.get()) label->text = "BEST " + std::to_string(best);
}

}  // namespace rd::rescue
