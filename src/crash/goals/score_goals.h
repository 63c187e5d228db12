#pragma once
// The score goals of the crash levels, on the score table: each level has three score targets; when
// the run ends the table lights one star per target reached, keeps the level's best under
// "crashStars<N>" and names the next target (or says every star is won).
#include <vector>

#include "platform/core/registry.h"
#include "shell/keys.h"

namespace rd {
class UiImage;
class UiText;
}  // namespace rd

namespace rd::crash {

class ScoreGoals : public Behaviour {
public:
  static void describe(TypeBuilder<ScoreGoals>& t);

  static constexpr int kMaxStars = keys::kCrashMaxStars;

  std::vector<Vec3> goals;  // per level index: the points for one, two and three stars
  std::vector<Ref<UiImage>> _stars;
  Ref<UiText> _txtNext;
  Color _lit{1, 1, 1, 1};
  Color _unlit{0.2f, 0.22f, 0.3f, 0.55f};
  int stars = 0;  // earned in this run
  int best = 0;   // kept for this level, this run included

  // Stars earned by `score` against targets `goal` (each reached target is one star; targets are
  // taken in order, so a later target never counts before an earlier one).
  static int starsFor(int score, Vec3 goal);

  void update() override;

private:
  void award(int level, int score);
  bool done_ = false;
};

}  // namespace rd::crash
