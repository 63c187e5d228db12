#pragma once
// A path of waypoints: its children, in order. Each path belongs to its scene; a walker follows the
// path it is given (or the scene's first one), so a reloaded level never points at gone objects.
#include <vector>

#include "platform/core/registry.h"

namespace rd::rescue {

class WayPoints : public Behaviour {
public:
  std::vector<Ref<Object>> points;  // the children, taken when created

  void awake() override;
};

// Walks from waypoint to waypoint at `speed`, going on to the next within 0.3 units of one and back
// to the first after the last.
class WayMovement : public Behaviour {
public:
  static void describe(TypeBuilder<WayMovement>& t);

  float speed = 5;          // world units per second
  Ref<WayPoints> path;      // the path to follow; the scene's first when empty
  Ref<Object> target;       // the waypoint it heads for
  int waypointindex = 0;

  static constexpr float kReach = 0.3f;  // world units

  void start() override;
  void update() override;
};

}  // namespace rd::rescue
