/*
 * Latches on the first matching trigger entry, then moves the gate by elapsed time from the
 * position stored in start.
 */
#include "rescue/hazards/button_script.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "rescue/hits.h"

namespace rd::rescue {

void buttonScript::describe(TypeBuilder<buttonScript>& t) {
  t.field("Door", &buttonScript::Door)
      .field("movePos", &buttonScript::movePos)
      .field("startpos", &buttonScript::startpos)
      .field("image2", &buttonScript::image2)
      .field("MoveSpike", &buttonScript::MoveSpike)
      .field("t", &buttonScript::t);
}

void buttonScript::start() {
  // This overwrites whatever startpos the scene data gave.
  if (Object* door = Door.get()) startpos = door->position();
  else warn(*this, "the plate has no gate to move");
}

void buttonScript::onTriggerEnter(Collider2D& other) {
  Object* o = &other.object();
  if (!nameHas(o, "Char") && !nameHas(o, "Ball") && !nameHas(o, "Baloon")) return;
  MoveSpike = true;
  show(image2);
}

void buttonScript::update() {
  if (!MoveSpike) return;
  t += engine().time().deltaTime;
  // The place is worked out from startpos, not from the last frame: t = 0.25 puts the gate a
  // quarter of the way, and the clamp holds it at movePos afterwards.
  if (Object* door = Door.get())
    door->setPosition(startpos + std::clamp(t / kTravelSeconds, 0.0f, 1.0f) * (movePos - startpos));
}

}  // namespace rd::rescue
