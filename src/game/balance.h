#pragma once
// Keeps one limb of a ragdoll upright: every frame its body turns part of the way toward a target
// angle, the shortest way round. A ragdoll stands because its torso and legs carry one each; it is
// knocked over by a knock (explosions, thrown things), which the limb itself gets up from, or for
// good by damage. A limb that cannot get up (buried in a pile) gives up after a while and rests
// until it is disturbed (its body was asleep and wakes), knocked or picked up; a sleeping limb is
// left alone.
#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace rd {

class Object;
class RigidBody2D;

class Balance : public Behaviour {
public:
  static void describe(TypeBuilder<Balance>& t);

  float targetRotation = 0;  // degrees, world
  float force = 10;          // per second: the share of the angle error closed each frame is force × frame time
  Ref<RigidBody2D> rb;       // the limb's body, found on the first frame

  // The angle a body at `angle` degrees should turn to in a frame of `dt` seconds: the shortest way
  // toward `target`, by force × dt of the way (all of it once that reaches 1).
  static float nextAngle(float angle, float target, float force, float dt);

  void start() override;
  void onEnable() override;
  void update() override;

  // Stops balancing now and stands up again `seconds` of scaled time later. The get-up is the
  // limb's own routine, so it runs even when what knocked it is destroyed at once; a knock while it
  // is down moves the end to `seconds` from now. One routine a limb, however often it is hit.
  void knockOver(float seconds);
  // Takes the get-up up again after the limb's object was switched off and on, which stops its
  // routines: a knocked limb would otherwise stay down for good. Stands at once when it is due.
  void resumeGetUp();
  // Stops balancing for good (the limb is too hurt to stand); a pending get-up is dropped.
  void loseForGood();
  bool lost() const { return lost_; }
  bool resting() const { return resting_; }
  // Ends a rest at once: the limb tries to stand again (its ragdoll was picked up, say).
  void tryAgain();
  // The same for every resting limb of `ragdoll` and below.
  static void tryAgainAll(const Object& ragdoll);

  static constexpr float kNearDegrees = 5;    // this close to its target and
  static constexpr float kStandingSpin = 90;  // turning slower than this (degrees/s) the limb stands
  static constexpr float kStuckSpeed = 1;     // units/s: slower than this, off its target, the limb is stuck
  static constexpr float kGiveUpSeconds = 3;  // and gives up after this long

private:
  Routine standUpWhenDue();
  // Counts how long the limb has been stuck away from its target; true once it should give up.
  bool stuck(const RigidBody2D& body, float error, float dt);
  void rest();

  double knockedUntil_ = 0;  // scaled time the knock ends
  RoutineId standUp_ = 0;
  bool lost_ = false;
  bool resting_ = false;    // gave up: lies still until disturbed
  bool slept_ = false;      // the body has been asleep since the limb gave up
  float stuckSeconds_ = 0;  // how long the limb has been far from its target
};

}  // namespace rd
