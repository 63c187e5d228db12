/*
 * Each frame the vehicle first counts air time from the body's and wheels' contact flags, then
 * sets the engine sound, and last turns the buttons into motor settings. Gas or brake in drive()
 * sets the manager's play flag, and update() reads it straight afterwards to release the body or
 * hold it still. curSpeed is the ramp shared by both wheels, while motorFront and motorBack keep
 * each wheel's accumulated speed. Collision callbacks maintain the body's contact flag, and
 * trigger callbacks handle the finish and the nitro pads.
 */
#include "crash/vehicles/car_controller.h"

#include <algorithm>

#include "crash/run/camera2d_follow.h"
#include "crash/run/i_game_manager.h"
#include "crash/vehicles/chassis_connect.h"
#include "crash/vehicles/drive_input.h"
#include "crash/vehicles/nitro.h"
#include "crash/vehicles/transport_manager.h"
#include "crash/vehicles/wheel_motor.h"
#include "platform/audio/sound_source.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "shell/keys.h"

namespace rd::crash {

namespace {
constexpr float kEngineVolume = 0.5f;
constexpr float kPitchPerSquaredSpeed = 0.0001f, kLowestPitch = 0.1f, kHighestPitch = 2;
}  // namespace

void carController::describe(TypeBuilder<carController>& t) {
  t.field("frontwheel", &carController::frontwheel)
      .field("backwheel", &carController::backwheel)
      .field("motorFront", &carController::motorFront)
      .field("motorBack", &carController::motorBack)
      .field("speedF", &carController::speedF)
      .field("speedB", &carController::speedB)
      .field("torqueF", &carController::torqueF)
      .field("torqueB", &carController::torqueB)
      .field("stepSpeed", &carController::stepSpeed)
      .field("curSpeed", &carController::curSpeed)
      .field("TractionFront", &carController::TractionFront)
      .field("TractionBack", &carController::TractionBack)
      .field("isFire", &carController::isFire)
      .field("isNitro", &carController::isNitro)
      .field("isFly", &carController::isFly)
      .field("touchGround", &carController::touchGround)
      .field("tmpTimer", &carController::tmpTimer)
      .method("Finish", &carController::Finish);
}

void carController::start() {
  _chassis.clear();
  // The search begins at the parent so that wheels placed beside the body are found too. The order
  // of the result matters, since update() takes entries 0 and 1 as the two wheels for air time.
  Object* root = object().parent() ? object().parent() : &object();
  for (ChassisConnect* c : root->getComponentsInChildren<ChassisConnect>()) _chassis.emplace_back(c);
  _body = object().getComponent<RigidBody2D>();
  _audio = object().getComponent<SoundSource>();
  if (SoundSource* a = _audio.get()) a->setVolume(kEngineVolume);
  _iManager = scene().findObjectOfType<IGameManager>();
  // Without joints named in the data, the body's first two wheel joints drive: front, then back.
  std::vector<WheelJoint2D*> joints = object().getComponents<WheelJoint2D>();
  if (!frontwheel.get() && joints.size() > 0) frontwheel = joints[0];
  if (!backwheel.get() && joints.size() > 1) backwheel = joints[1];
  if (!frontwheel.get() || !backwheel.get()) warn(*this, "needs a front and a back wheel joint to drive");
}

// Whichever vehicle was enabled last becomes the camera's target, so a replacement takes over the
// view without further wiring.
void carController::onEnable() {
  if (auto* cam = scene().findObjectOfType<Camera2DFollow>(true)) cam->target = &object();
}

// A missing or destroyed wheel counts as off the ground.
bool carController::wheelDown(size_t i) const {
  ChassisConnect* c = i < _chassis.size() ? _chassis[i].get() : nullptr;
  return c && c->_onGround;
}

// Time counts only after the vehicle has once stood on both wheels with its body clear, so the
// initial drop scores nothing; touchGround then stays set. Any contact restarts the jump's timer.
// With dt 0.25 the timer goes 0.25, 0.5, 0.75, and flyTime first grows on the third frame, because
// 0.5 is not above the limit.
void carController::countAirTime(float dt, bool bodyDown, bool frontDown, bool backDown) {
  IGameManager* m = _iManager.get();
  if (!m) return;
  if (!bodyDown && frontDown && backDown) touchGround = true;
  if (!m->play || m->finish) return;
  if (bodyDown || frontDown || backDown) {
    isFly = false;
    tmpTimer = 0;
    return;
  }
  isFly = true;
  if (touchGround) tmpTimer += dt;
  if (tmpTimer > kUncountedAirTime) m->flyTime += dt;
}

void carController::update() {
  float dt = engine().time().deltaTime;
  IGameManager* m = _iManager.get();
  countAirTime(dt, _onGround, wheelDown(0), wheelDown(1));
  SoundSource* audio = _audio.get();
  if (audio && m && m->finish) audio->setMute(true);
  if (RigidBody2D* body = _body.get(); audio && body) {
    Vec2 v = body->velocity();
    // At 50 units per second and normal time the pitch is 1 + 0.0001 * 2500 = 1.25, and at 100 it
    // reaches the upper limit of 2. Stopped time gives 0, raised to 0.1.
    _pitch = std::clamp(engine().time().timeScale * (1 + kPitchPerSquaredSpeed * glm::dot(v, v)), kLowestPitch, kHighestPitch);
    audio->setPitch(_pitch);
  }
  DriveInput in = driveInput();
  if (in.turnPressed() && !isFly) {
    if (auto* placer = scene().findObjectOfType<TransportManager>())
      placer->AddCarPose(keys::kCurPlayer.read(), object().position() + Vec3(0, kTurnDrop, 0));
  }
  if (!frontwheel.get() || !backwheel.get()) return;
  // This is a single kick on the frame of the press; the sustained nitro ramp is in drive().
  if (RigidBody2D* body = _body.get(); body && isNitro && in.boomPressed())
    body->addForce(Vec2(object().right()) * kNitroKick);
  drive();
  // Checked after drive(), so the first gas or brake press frees the body in the same frame.
  // Without a manager the vehicle stays held.
  if (m && m->play) {
    if (isFire) show(m->_btnFire);
    if (RigidBody2D* body = _body.get()) body->setConstraints(false, false, false);
  } else {
    holdAtStart();
  }
}

// Both wheels advance the same curSpeed, and each motor adds up the values it sees; forward is
// negative. From 0 with step 10 the front gets -10 and the back -20, then -40 and -60 on the next
// frame. With bound 240 the ramp ends after 12 such frames, and the motors keep their last
// setting.
void carController::gas(float bound, float step) {
  auto push = [&](bool driven, JointMotor2D& motor, const Ref<WheelJoint2D>& joint) {
    if (!driven || curSpeed >= bound) return;
    curSpeed += step;
    motor.motorSpeed -= curSpeed;
    driveWheel(motor, torqueF, joint);
  };
  push(TractionFront, motorFront, frontwheel);
  push(TractionBack, motorBack, backwheel);
}

// Gas wins over brake, and brake over nitro. Gas and brake also start the run, but "Boom" alone
// does not.
void carController::drive() {
  DriveInput in = driveInput();
  IGameManager* m = _iManager.get();
  if (in.gasHeld()) {
    if (m) m->play = true;
    gas(speedF, stepSpeed);
  } else if (in.brakeHeld()) {
    if (m) m->play = true;
    auto brake = [&](bool driven, JointMotor2D& motor, const Ref<WheelJoint2D>& joint) {
      if (!driven) return;
      motor.motorSpeed = -speedB;
      driveWheel(motor, torqueB, joint);
    };
    brake(TractionFront, motorFront, frontwheel);
    brake(TractionBack, motorBack, backwheel);
  } else if (!in.boomHeld()) {
    curSpeed = 0;
    if (WheelJoint2D* j = frontwheel.get()) j->setUseMotor(false);
    if (WheelJoint2D* j = backwheel.get()) j->setUseMotor(false);
  } else if (isNitro) {
    // The bound is tested before the step is added, so curSpeed can pass it: with speedF 240 it
    // goes 500, 1000, 1500 against a bound of 1240.
    gas(speedF + kNitroBound, kNitroStep);
  }
}

// Runs every frame until play is set, wiping whatever ramp drive() has just built so that the run
// begins from zero.
void carController::holdAtStart() {
  curSpeed = 0;
  motorFront = motorBack = {0, 0};
  for (auto* joint : {frontwheel.get(), backwheel.get()}) {
    if (!joint) continue;
    joint->setMotor({0, 0});
    joint->setUseMotor(false);
  }
  if (RigidBody2D* body = _body.get()) body->setConstraints(true, false, false);
}

void carController::Finish() {
  if (IGameManager* m = _iManager.get()) m->EndRun();
}

void carController::onCollisionEnter(const Collision2D& c) {
  if (c.object && c.object->layer() == kGroundLayer) _onGround = true;
}

void carController::onCollisionExit(const Collision2D& c) {
  if (c.object && c.object->layer() == kGroundLayer) _onGround = false;
}

void carController::onTriggerEnter(Collider2D& other) {
  if (other.object().compareTag("Finish")) Finish();
}

// Multiplying by mass gives every vehicle the same acceleration: speed 30 on a mass of 2 is a
// force of 60. The push is along the world's x axis, whatever the body's tilt.
void carController::onTriggerStay(Collider2D& other) {
  if (!other.object().compareTag("Nitro")) return;
  Nitro* pad = other.object().getComponent<Nitro>();
  RigidBody2D* body = _body.get();
  if (pad && body) body->addForce({pad->speed * body->mass(), 0});
}

}  // namespace rd::crash
