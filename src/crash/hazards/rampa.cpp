/*
 * Swaps the first ramp shape for the second once something on the player's layer enters the
 * trigger. The trigger only sets reached_, and update makes the swap outside the physics callback.
 */
#include "crash/hazards/rampa.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/physics/polygon_collider.h"

namespace rd::crash {

void Rampa::describe(TypeBuilder<Rampa>& t) { t.field("_rampa", &Rampa::_rampa); }

void Rampa::setShape(bool after) {
  // Each shape is checked on its own, so a ramp with one missing still switches the other.
  if (_rampa.size() > 0 && _rampa[0].get()) _rampa[0]->setEnabled(!after);
  if (_rampa.size() > 1 && _rampa[1].get()) _rampa[1]->setEnabled(after);
}

void Rampa::start() {
  if (_rampa.size() < 2) warn(*this, "needs two ramp shapes, has " + std::to_string(_rampa.size()));
  setShape(false);
}

void Rampa::update() {
  if (!reached_) return;
  reached_ = false;
  setShape(true);
}

void Rampa::onTriggerEnter(Collider2D& other) {
  if (other.object().layer() == kPlayerLayer) reached_ = true;
}

}  // namespace rd::crash
