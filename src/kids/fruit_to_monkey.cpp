/*
 * Flies its object to the monkey at constant speed and finishes the level on arrival through
 * GameControllerSanta::isFinish. start looks the target up by name; without it update does
 * nothing.
 */
#include "kids/fruit_to_monkey.h"

#include "kids/game_controller_santa.h"
#include "kids/kids_play.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/animator.h"

namespace rd::kids {

void FruitToMonkey::describe(TypeBuilder<FruitToMonkey>& t) {
  t.field("monkey", &FruitToMonkey::monkey).field("animator", &FruitToMonkey::animator);
}

void FruitToMonkey::start() {
  monkey = scene().find("Monkey");
  if (!monkey) {
    warn(*this, "no object named Monkey");
    return;
  }
  animator = monkey->getComponentInChildren<Animator>();
  if (!animator) warn(*this, "Didn't find animator");
}

void FruitToMonkey::update() {
  Object* m = monkey.get();
  if (!m) return;
  object().setPosition(moveTowards(object().position(), m->position(), kSpeed * engine().time().deltaTime));
  // Arrival means equal at two decimals, not exactly equal. While the flag is still up from
  // another finish, this fruit stays and checks again next frame.
  if (GameControllerSanta::isFinish || !samePrinted(object().position(), m->position())) return;
  object().setPosition(kAway);
  GameControllerSanta::isFinish = true;
  if (Animator* a = animator.get()) a->setInteger("state", 1);
  scene().destroy(&object());
}

}  // namespace rd::kids
