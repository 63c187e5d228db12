/*
 * WayPoints collects its children into a list, and WayMovement walks that list in a loop. The list
 * is filled in awake() so that it is ready when a walker's start() tests it and takes the first
 * point.
 */
#include "rescue/movers/way_points.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"

namespace rd::rescue {

void WayPoints::awake() {
  points.clear();
  for (Object* child : object().children()) points.emplace_back(child);
}

void WayMovement::describe(TypeBuilder<WayMovement>& t) {
  t.field("speed", &WayMovement::speed)
      .field("path", &WayMovement::path)
      .field("target", &WayMovement::target)
      .field("waypointindex", &WayMovement::waypointindex);
}

void WayMovement::start() {
  if (!path) path = scene().findObjectOfType<WayPoints>();
  if (!path || path->points.empty()) return warn(*this, "no waypoints to walk; it stays still");
  waypointindex = 0;
  target = path->points.front();
}

void WayMovement::update() {
  Object* goal = target.get();
  if (!goal || !path) return;
  const Vec3 to = goal->position() - object().position();
  const float distance = glm::length(to);
  // Keeps the division by the distance away from zero when the walker already stands on its goal.
  if (distance > 0.00001f) {
    // Capped at the distance left, so a fast walker cannot overshoot: speed 5 over a 0.1 second
    // frame allows 0.5, but with 0.2 to go it moves 0.2.
    const float step = std::min(speed * engine().time().deltaTime, distance);
    object().setPosition(object().position() + to / distance * step);
  }
  if (glm::length(goal->position() - object().position()) > kReach) return;
  // Wraps round to the front: with 3 points, index 2 is followed by 0.
  waypointindex = (waypointindex + 1) % static_cast<int>(path->points.size());
  target = path->points[static_cast<size_t>(waypointindex)];
}

}  // namespace rd::rescue
