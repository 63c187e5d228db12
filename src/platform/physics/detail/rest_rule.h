#pragma once
// Puts a whole touching group of bodies to sleep once every body in it has moved slower than the
// scene's rest speed and spin for its rest time. Box2D's own sleep asks for 0.01 units/s and 2°/s
// over half a second, which a deep pile of ragdolls never reaches: the solver leaves each body a
// little creep and a hanging arm swings on a fraction of a degree. A group is what Box2D solves
// together (bodies joined by joints or touching contacts; static bodies do not join groups), so a
// group put to sleep stays asleep until something from outside touches it.
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/physics2d.h"

namespace rd::physics_detail {

class RestRule {
public:
  // Looks at the world every few steps; `dt` is the step just taken.
  void afterStep(b2World& world, const RestSettings& settings, float dt);
  void clear();

private:
  struct Calm {
    float seconds = 0.0f;
    unsigned lastCheck = 0;
    int index = 0;
  };
  void check(b2World& world, const RestSettings& settings, float elapsed);
  int root(int i);

  static constexpr int kStepsBetweenChecks = 5;
  int stepsSinceCheck_ = 0;
  float elapsed_ = 0.0f;
  unsigned checks_ = 0;
  std::unordered_map<const b2Body*, Calm> calm_;
  std::vector<b2Body*> awake_;
  std::vector<int> parent_;
  std::vector<float> groupCalm_;
};

}  // namespace rd::physics_detail
