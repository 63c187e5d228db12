#pragma once
// Walks and jumps a ragdoll, on its root. While the pad or the arrow keys are held, every frame
// kicks one leg sideways and the other `legWait` seconds later (the kicks of successive frames
// overlap, so both legs are pushed all the time); a jump pushes both legs up for one step. Inside
// the sandbox it is switched on only while its ragdoll is the main player. A walk or jump makes a
// ragdoll that gave up standing (Balance) try again.
#include <string>

#include "platform/core/behaviour_kit.h"
#include "platform/core/registry.h"

namespace rd {

class Animator;
class RigidBody2D;

class MovementStick : public Behaviour {
public:
  static void describe(TypeBuilder<MovementStick>& t);

  bool IsFreeToPlay = false;  // inside the sandbox: let go whenever the manager changes player
  std::string WalkAnimation;  // kept for the scene data; the walk states are named below
  Ref<Object> leftLeg, rightLeg;
  Ref<Object> Arrow;          // the selection arrow over the main player
  Ref<RigidBody2D> leftLegRB, rightLegRB;  // found on the first frame
  bool OneTime = false;       // the pad does not start "Walk"
  Ref<Animator> anim;         // optional, found on the first frame
  float speed = 2;            // walking strength: each kick is speed × 1000 × frame time newtons
  float jumpHeight = 2;       // jump strength: each leg gets jumpHeight × 1000 newtons for one step
  float legWait = 0.5f;       // seconds between the two legs' kicks
  int Translation = 0;        // pad direction: -1 left, 0 none, +1 right

  void Left();
  void Right();
  void ButtonExit();
  void Jump();
  // The manager chose another player (or none): hide the arrow and stop listening to the pads.
  void ChangeMainPlayer();

  // Kicks the left leg toward +x now and the right leg `seconds` later; MoveLeft is the mirror.
  Routine MoveRight(float seconds);
  Routine MoveLeft(float seconds);

  void start() override;
  void update() override;

private:
  void play(const char* state);
  Routine kick(Ref<RigidBody2D> first, Ref<RigidBody2D> second, float direction, float wait);

  Subscription onChangePlayer_;
};

}  // namespace rd
