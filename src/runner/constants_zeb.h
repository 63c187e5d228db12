#pragma once
// The store keys of the runner's scores, as the runner's screens name them.
#include "shell/keys.h"

namespace rd::runner {

struct ConstantsZeb {
  static inline const keys::Key<float>& BEST_SCORE = keys::kBestScore;  // "bestScore"
  static inline const keys::Key<float>& LAST_SCORE = keys::kLastScore;  // "lastScore"
};

}  // namespace rd::runner
