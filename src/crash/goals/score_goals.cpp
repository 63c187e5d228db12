/*
 * Polls the game manager until the run is finished, then turns the score into stars, merges them
 * with the saved best and fills in the table. done_ is set before the award, so the result is
 * written once even when the level has no goals.
 */
#include "crash/goals/score_goals.h"

#include <algorithm>

#include "crash/run/i_game_manager.h"
#include "crash/run/level_manager.h"
#include "crash/run/score_popups.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/scene.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd::crash {

void ScoreGoals::describe(TypeBuilder<ScoreGoals>& t) {
  t.field("goals", &ScoreGoals::goals)
      .field("_stars", &ScoreGoals::_stars)
      .field("_txtNext", &ScoreGoals::_txtNext)
      .field("_lit", &ScoreGoals::_lit)
      .field("_unlit", &ScoreGoals::_unlit)
      .field("stars", &ScoreGoals::stars)
      .field("best", &ScoreGoals::best);
}

int ScoreGoals::starsFor(int score, Vec3 goal) {
  int n = 0;
  // The loop stops at the first target missed: with targets 100, 200 and 300, a score of 250
  // passes two and gives 2 stars.
  for (int i = 0; i < kMaxStars && static_cast<float>(score) >= goal[i]; ++i) n = i + 1;
  return n;
}

// Waits for the run's end, then awards once; the table may be shown before the last hit is counted.
void ScoreGoals::update() {
  if (done_) return;
  IGameManager* m = scene().findObjectOfType<IGameManager>();
  if (!m || !m->finish) return;
  done_ = true;
  LevelManager* levels = scene().findObjectOfType<LevelManager>();
  // The level manager's level is used when there is one; the game manager's own number is the
  // fallback.
  award(levels ? levels->curLevel : m->curLevel, m->curentScore);
}

void ScoreGoals::award(int level, int score) {
  if (level < 0 || level >= static_cast<int>(goals.size())) {
    warn(*this, "no score goals for level " + std::to_string(level));
    return;
  }
  Vec3 goal = goals[level];
  stars = starsFor(score, goal);
  auto key = keys::kCrashStars[level];
  // A worse run never lowers the saved best: 1 star now against 2 saved keeps 2, while the table
  // still lights only 1. The clamp also bounds a saved value outside the range.
  best = std::clamp(std::max(stars, key.read()), 0, kMaxStars);
  key.write(best);
  settings().save();
  for (size_t i = 0; i < _stars.size(); ++i)
    if (UiImage* image = _stars[i].get()) image->color = static_cast<int>(i) < stars ? _lit : _unlit;
  UiText* next = _txtNext.get();
  if (!next) return;
  if (stars >= kMaxStars) {
    next->text = ScorePopups::word("crash.all_stars", "ALL STARS!");
    return;
  }
  // The star count doubles as the index of the next target: with 1 star, goal[1] is the second
  // target. The return above keeps the index in range.
  next->text = ScorePopups::word("crash.next_goal", "NEXT GOAL") + " " + std::to_string(static_cast<int>(goal[stars]));
}

}  // namespace rd::crash
