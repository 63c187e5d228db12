#pragma once
// The player's vehicle, on its main body: gas, brake and nitro on the two wheel motors, "Turn" (a
// fresh copy dropped from above), air time for the score, the engine's pitch, the camera's target,
// the frozen start, the finish line and the nitro pads.
#include <vector>

#include "platform/core/registry.h"
#include "platform/physics/joint.h"

namespace rd {
class RigidBody2D;
class SoundSource;
class WheelJoint2D;
}  // namespace rd

namespace rd::crash {

class ChassisConnect;
class IGameManager;

class carController : public Behaviour {
public:
  static void describe(TypeBuilder<carController>& t);

  static constexpr int kGroundLayer = 11;
  static constexpr float kUncountedAirTime = 0.5f;  // seconds of each jump that do not count
  static constexpr float kNitroKick = 1000;         // force on the frame "Boom" goes down
  static constexpr float kNitroBound = 1000;        // added to speedF under nitro
  static constexpr float kNitroStep = 500;          // gas step under nitro
  static constexpr float kTurnDrop = 5;             // units above the body a replacement appears

  Ref<WheelJoint2D> frontwheel, backwheel;
  JointMotor2D motorFront, motorBack;
  float speedF = 240;     // bound on curSpeed under gas (degrees per second)
  float speedB = -900;    // brake motor speed, applied negated (degrees per second)
  float torqueF = 3000;   // newton metres under gas and nitro
  float torqueB = 3000;   // newton metres under brake
  float stepSpeed = 10;   // degrees per second added per driven wheel per frame
  float curSpeed = 0;
  bool TractionFront = true, TractionBack = true;
  Ref<RigidBody2D> _body;
  Ref<SoundSource> _audio;
  Ref<IGameManager> _iManager;
  bool isFire = false;
  bool isNitro = false;
  bool isFly = false;
  std::vector<Ref<ChassisConnect>> _chassis;
  bool _onGround = false;
  bool touchGround = false;
  float _pitch = 1;
  float tmpTimer = 0;  // seconds airborne in this jump

  void Finish();

  // Gas for one frame: the ramp and both motor records, as the wheels get them.
  void gas(float bound, float step);
  // One frame of air-time counting, `dt` seconds long; `wheelsDown` counts the first two wheels.
  void countAirTime(float dt, bool bodyDown, bool frontDown, bool backDown);

  void start() override;
  void onEnable() override;
  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onCollisionExit(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;
  void onTriggerStay(Collider2D& other) override;

private:
  void drive();
  void holdAtStart();
  bool wheelDown(size_t i) const;
};

}  // namespace rd::crash
