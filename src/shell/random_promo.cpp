/*
 * Hides all promo panels at start and then shows one, chosen by a stored counter until each has
 * had its turn, and at random after that.
 */
#include "shell/random_promo.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "shell/keys.h"

namespace rd {

void RandomPromo::describe(TypeBuilder<RandomPromo>& t) { t.field("Promo", &RandomPromo::Promo); }

void RandomPromo::start() {
  for (const Ref<Object>& panel : Promo) hide(panel);
  if (Promo.empty()) return warn(*this, "no promo panels");
  const int count = static_cast<int>(Promo.size());
  const int shown = keys::kPromo.read();
  // With three panels, stored values 0, 1 and 2 show that panel and store the next number. At 3
  // the counter stops moving and each start draws at random; a negative value also leads there.
  if (shown >= 0 && shown < count) {
    show(Promo[static_cast<std::size_t>(shown)]);
    keys::kPromo.write(shown + 1);
    return;
  }
  show(Promo[static_cast<std::size_t>(Random::range(0, count))]);
  logLine("Random");
}

}  // namespace rd
