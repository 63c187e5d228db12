/*
 * Picks a random speed once, then moves the object along its own up direction, scaled by frame
 * time.
 */
#include "kids/fruit_move.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace rd::kids {

void FruitMove::start() { speed = Random::range(kSlowest, kFastest); }

void FruitMove::update() { object().setPosition(object().position() + object().up() * speed * engine().time().deltaTime); }

}  // namespace rd::kids
