/*
 * Moves an object along its direction each frame, at a speed scaled by a piecewise-linear curve.
 * The curve is given the length of the frame, not the time since the start.
 */
#include "crash/scenery/mover.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::crash {

void SpeedCurve::describe(RecordBuilder<SpeedCurve>& r) { r.field("keys", &SpeedCurve::keys); }

float SpeedCurve::evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].x) continue;
    float span = keys[i].x - keys[i - 1].x;
    float k = span > 0 ? (time - keys[i - 1].x) / span : 1;
    // With keys (0, 1) and (1, 3), time 0.25 gives k = 0.25 and the value 1.5.
    return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
  }
  return keys.back().y;
}

void Mover::describe(TypeBuilder<Mover>& t) {
  t.field("speed", &Mover::speed).field("_curve", &Mover::_curve).field("direction", &Mover::direction);
}

void Mover::update() {
  float length = glm::length(direction);
  // A direction of almost no length cannot be normalised; dividing by it would spoil the position.
  if (length <= 0.00001f) return;
  float dt = engine().time().deltaTime;
  object().setPosition(object().position() + direction / length * speed * _curve.evaluate(dt) * dt);
}

}  // namespace rd::crash
