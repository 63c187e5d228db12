/*
 * Steps toward the target by speed times frame time, keeping the pace independent of frame rate.
 */
#include "kids/appear_animation.h"

#include "kids/kids_play.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::kids {

void AppearAnimation::update() {
  object().setPosition(moveTowards(object().position(), target, speed * engine().time().deltaTime));
}

}  // namespace rd::kids
