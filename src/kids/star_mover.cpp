/*
 * Moves an object on each frame by speed times the frame time. For the four straight directions it
 * steps along the object's up or right axis and turns round once the position has reached a bound,
 * so direction is both the setting and the state kept between frames. For a triangle it heads for
 * the corner after pos and advances pos on arrival.
 */
#include "kids/star_mover.h"

#include "kids/kids_play.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::kids {

void StarMover::describe(TypeBuilder<StarMover>& t) {
  t.field("direction", &StarMover::direction)
      .field("speed", &StarMover::speed)
      .field("topBound", &StarMover::topBound)
      .field("bottomBound", &StarMover::bottomBound)
      .field("leftBound", &StarMover::leftBound)
      .field("rightBound", &StarMover::rightBound)
      .field("listPosition", &StarMover::listPosition)
      .field("pos", &StarMover::pos);
}

void StarMover::step(const Vec3& along, float distance) { object().setPosition(object().position() + along * distance); }

void StarMover::update() {
  const float d = speed * engine().time().deltaTime;
  const Vec3 p = object().position();
  if (direction == "up") {
    step(object().up(), d);
    // Tested after the step, so the turn can come slightly past the bound: from 4.9 with a step of
    // 0.3 and topBound 5, it turns at 5.2.
    if (object().position().y >= topBound) direction = "down";
  } else if (direction == "down") {
    step(object().up(), -d);
    if (object().position().y <= bottomBound) direction = "up";
  } else if (direction == "left") {
    step(object().right(), -d);
    if (object().position().x <= leftBound) direction = "right";
  } else if (direction == "right") {
    step(object().right(), d);
    if (object().position().x >= rightBound) direction = "left";
  } else if (direction == "triangle") {
    if (listPosition.size() < 3) {
      warn(*this, "a triangle needs three corners in listPosition");
      direction.clear();
      return;
    }
    // An index outside 0..2 falls back to 0, which makes corner 1 the next target.
    if (pos < 0 || pos > 2) pos = 0;
    const Vec3& target = listPosition[next(pos)];
    object().setPosition(moveTowards(p, target, d));
    if (samePrinted(object().position(), target)) pos = next(pos);
  }
}

}  // namespace rd::kids
