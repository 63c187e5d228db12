#pragma once
// A star that moves to make the way harder: up and down or left and right between two bounds, or
// round a triangle of three corners (1, 2, 0, 1, ...); any other direction stands still.
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace rd::kids {

class StarMover : public Behaviour {
public:
  static void describe(TypeBuilder<StarMover>& t);

  std::string direction;            // "up", "down", "left", "right" or "triangle"
  float speed = 1;                  // units per second
  float topBound = 0, bottomBound = 0, leftBound = 0, rightBound = 0;  // world units
  std::vector<Vec3> listPosition;   // the triangle's three corners, world units
  int pos = 0;                      // the corner last reached

  // The corner after `i`: i + 1, back to 0 after corner 2.
  static int next(int i) { return i + 1 > 2 ? 0 : i + 1; }

  void update() override;

private:
  void step(const Vec3& along, float distance);
};

}  // namespace rd::kids
