#pragma once
// The endless rescue game: puzzles drawn at random from a list of layouts, one after the other. Each
// puzzle comes with a fresh stock of knives; clearing it scores a point and brings the next at once.
// The run ends like a level, when the knives run out with enemies left; the best score is kept.
// The screen's level number stays hidden: the endless game shows its score there instead.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class UiText;
}

namespace rd::rescue {

class GameManager;

class InfiniteMode : public Behaviour {
public:
  static void describe(TypeBuilder<InfiniteMode>& t);

  std::vector<TemplateRef> Puzzles;  // the layouts to draw from
  int KnivesPerPuzzle = 3;
  Ref<UiText> ScoreText, BestText;
  int score = 0;  // puzzles cleared in this run
  int best = 0;   // the best run, as stored

  void start() override;
  void update() override;

private:
  void nextPuzzle();
  void showScore();
  void hideLevelNumber();

  Ref<GameManager> gameManager_;
  Ref<Object> puzzle_;
  int lastPick_ = -1;
  bool levelNumberHidden_ = false;
};

}  // namespace rd::rescue
