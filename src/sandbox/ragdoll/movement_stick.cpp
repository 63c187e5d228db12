/*
 * Turns pad and keyboard input into forces on a ragdoll's two leg bodies. On the first frame start
 * finds the bodies and the animator and, inside the sandbox, subscribes to the manager's player
 * change. The pad methods only store a direction in Translation; update reads it and starts a kick
 * routine on each held frame, so a walk is many overlapping routines rather than one lasting
 * force.
 */
#include "sandbox/ragdoll/movement_stick.h"

#include "game/balance.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"
#include "sandbox/manger.h"

namespace rd {

namespace {
// Scene strengths are in thousands of newtons.
constexpr float kStrengthUnit = 1000;

RigidBody2D* bodyOf(const Ref<Object>& leg, const char* field, const Object& owner) {
  // A leg that is unset or has no body is logged here and stays null, so kicks and jumps skip it
  // and still push the other leg.
  RigidBody2D* body = leg ? leg->getComponent<RigidBody2D>() : nullptr;
  if (!body) logLine(std::string("MovementStick: ") + owner.path() + " has no body on " + field);
  return body;
}
}  // namespace

void MovementStick::describe(TypeBuilder<MovementStick>& t) {
  t.field("IsFreeToPlay", &MovementStick::IsFreeToPlay)
      .field("WalkAnimation", &MovementStick::WalkAnimation)
      .field("leftLeg", &MovementStick::leftLeg)
      .field("rightLeg", &MovementStick::rightLeg)
      .field("Arrow", &MovementStick::Arrow)
      .field("leftLegRB", &MovementStick::leftLegRB)
      .field("rightLegRB", &MovementStick::rightLegRB)
      .field("OneTime", &MovementStick::OneTime)
      .field("anim", &MovementStick::anim)
      .field("speed", &MovementStick::speed)
      .field("jumpHeight", &MovementStick::jumpHeight)
      .field("legWait", &MovementStick::legWait)
      .field("Translation", &MovementStick::Translation)
      .method("Left", &MovementStick::Left)
      .method("Right", &MovementStick::Right)
      .method("ButtonExit", &MovementStick::ButtonExit)
      .method("Jump", &MovementStick::Jump)
      .method("ChangeMainPlayer", &MovementStick::ChangeMainPlayer);
}

void MovementStick::start() {
  leftLegRB = bodyOf(leftLeg, "leftLeg", object());
  rightLegRB = bodyOf(rightLeg, "rightLeg", object());
  anim = object().getComponent<Animator>();
  // Outside the sandbox nothing is subscribed, so no player change switches the stick off.
  if (!IsFreeToPlay) return;
  Manger* manger = Manger::intence.get();
  if (!manger) {
    logLine("MovementStick: " + object().path() + " is marked IsFreeToPlay but the scene has no Manger");
    return;
  }
  onChangePlayer_ = Subscription(manger->ChangePlayer, *manger, [this] { ChangeMainPlayer(); });
}

void MovementStick::update() {
  if (Translation > 0) {
    if (!OneTime) play("Walk");
    startRoutine(MoveRight(legWait));
  } else if (Translation < 0) {
    if (!OneTime) play("Walk");
    startRoutine(MoveLeft(legWait));
  } else {
    play("idle");
  }

  const Input& in = input();
  if (in.axisRaw("Horizontal") != 0) {
    // The keyboard's walk states are named the other way round from the direction walked.
    if (in.axis("Horizontal") > 0) {
      play("WalkLeft");
      startRoutine(MoveRight(legWait));
    } else {
      play("WalkRight");
      startRoutine(MoveLeft(legWait));
    }
  } else {
    play("idle");
  }

  if (in.keyDown("Space")) Jump();
}

void MovementStick::play(const char* state) {
  if (Animator* a = anim.get()) a->play(state);
}

Routine MovementStick::MoveRight(float seconds) { return kick(leftLegRB, rightLegRB, +1, seconds); }

Routine MovementStick::MoveLeft(float seconds) { return kick(rightLegRB, leftLegRB, -1, seconds); }

Routine MovementStick::kick(Ref<RigidBody2D> first, Ref<RigidBody2D> second, float direction, float wait) {
  // A player who gave up standing (wedged in a pile) tries again as soon as he is told to move.
  Balance::tryAgainAll(object());
  // The force is worked out once, before the wait, so both legs get the same push even if later
  // frames are longer or shorter: speed 2 and a frame of 0.02 s give 2 × 1000 × 0.02 = 40 newtons.
  const Vec2 force{direction * speed * kStrengthUnit * engine().time().deltaTime, 0};
  if (RigidBody2D* body = first.get()) body->addForce(force);
  co_await seconds(wait);
  // The handle is looked up only after the wait, because the leg's body may have gone in the
  // meantime.
  if (RigidBody2D* body = second.get()) body->addForce(force);
}

void MovementStick::Left() { Translation = -1; }
void MovementStick::Right() { Translation = 1; }
// This only stops new kicks from starting; second-leg kicks already waiting still land up to
// legWait seconds later.
void MovementStick::ButtonExit() { Translation = 0; }

void MovementStick::Jump() {
  Balance::tryAgainAll(object());
  // Frame time is left out because a jump is a single push, not one per frame: jumpHeight 2 gives
  // each leg 2000 newtons.
  const Vec2 up{0, jumpHeight * kStrengthUnit};
  if (RigidBody2D* body = leftLegRB.get()) body->addForce(up);
  if (RigidBody2D* body = rightLegRB.get()) body->addForce(up);
}

void MovementStick::ChangeMainPlayer() {
  hide(Arrow);
  setEnabled(false);
}

}  // namespace rd
