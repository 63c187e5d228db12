/*
 * Writes the stored score into the label once, on start; later changes of the score are not
 * followed.
 */
#include "game/stats.h"

#include <string>

#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd {

void Stats::describe(TypeBuilder<Stats>& t) { t.field("InfiniteScore", &Stats::InfiniteScore); }

void Stats::start() {
  if (UiText* label = InfiniteScore.get()) label->text = std::to_string(keys::kInfScore.read());
}

}  // namespace rd
