#pragma once
// A grown-ups' button: it acts only after a finger has held it for `holdSeconds` (a ring fills as
// it is held), so a child's tap does not leave for the grown-up game, a link or a purchase. When the
// hold is complete it presses `leave`, the button kept off screen that does the leaving.
#include "platform/core/registry.h"

namespace rd::kids {

class ButtonScript;

class ParentalGate : public Behaviour {
public:
  static void describe(TypeBuilder<ParentalGate>& t);

  float holdSeconds = 2;    // seconds of scaled time
  Ref<Object> fill;         // scaled from 0 to 1 while held
  Ref<ButtonScript> leave;  // pressed once the hold is complete

  void start() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

private:
  Routine hold();
  void showFill(float part);
  RoutineId holding_ = 0;
};

}  // namespace rd::kids
