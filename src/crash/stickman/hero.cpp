/*
 * Files the body parts first, then resets their colour without mirroring and puts on a skin, as
 * both steps need the filed parts.
 */
#include "crash/stickman/hero.h"

namespace rd::crash {

void Hero::describe(TypeBuilder<Hero>& t) {
  describeParts(t);
  t.method("GetBodyObjects", &Hero::GetBodyObjects);
}

void Hero::awake() {
  GetBodyObjects();
  whiten(false);
  applyRandomSkin();
}

void Hero::start() { ignoreOwnCollisions(); }

}  // namespace rd::crash
