/*
 * Turns a press into an action only after an unbroken hold. onPointerDown starts the hold routine,
 * onPointerUp stops it and empties the fill, and a completed hold presses the leave button.
 * holding_ links them: nonzero means a hold is under way.
 */
#include "kids/parental_gate.h"

#include <algorithm>

#include "kids/button_script.h"
#include "kids/kids_play.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::kids {

void ParentalGate::describe(TypeBuilder<ParentalGate>& t) {
  t.field("holdSeconds", &ParentalGate::holdSeconds).field("fill", &ParentalGate::fill).field("leave", &ParentalGate::leave);
}

void ParentalGate::start() { showFill(0); }

void ParentalGate::showFill(float part) {
  if (Object* f = fill.get()) f->setLocalScale({std::clamp(part, 0.0f, 1.0f), 1, 1});
}

void ParentalGate::onPointerDown(const PointerEvent&) {
  if (palmOnScreen() || holding_) return;
  playSound(kClickSound);
  holding_ = startRoutine(hold());
}

void ParentalGate::onPointerUp(const PointerEvent&) {
  stopRoutine(holding_);
  holding_ = 0;
  showFill(0);
}

Routine ParentalGate::hold() {
  // With holdSeconds at 2, half a second gives a fill of 0.25; at 0 the loop is skipped, so
  // nothing is divided by zero.
  for (float held = 0; held < holdSeconds; held += engine().time().deltaTime) {
    showFill(held / holdSeconds);
    co_await nextFrame();
  }
  showFill(1);
  // Cleared before the press, so a later pointer down can start a new hold.
  holding_ = 0;
  if (ButtonScript* b = leave.get()) b->press();
  else warn(*this, "no button to press once held");
}

}  // namespace rd::kids
