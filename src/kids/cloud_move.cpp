/*
 * Moves its object against the object's own right axis and removes it once x passes startX. The
 * bound is reached only when that axis points toward negative x, which makes x grow.
 */
#include "kids/cloud_move.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace rd::kids {

void CloudMove::describe(TypeBuilder<CloudMove>& t) { t.field("speed", &CloudMove::speed).field("startX", &CloudMove::startX); }

void CloudMove::start() {
  startX = std::abs(object().position().x);
  // Replaces whatever speed was set before the first frame.
  speed = Random::range(kSlowest, kFastest);
}

void CloudMove::update() {
  object().setPosition(object().position() - object().right() * speed * engine().time().deltaTime);
  if (object().position().x > startX) scene().destroy(&object());
}

}  // namespace rd::kids
