#pragma once
// The run's follow camera: trails its target (the vehicle's body) with critically damped smoothing,
// leads a few units ahead in the direction of travel, and takes its zoom from the camera slider.
#include "platform/core/registry.h"

namespace rd::crash {

class Camera2DFollow : public Behaviour {
public:
  static void describe(TypeBuilder<Camera2DFollow>& t);

  static constexpr float kDefaultSize = 17;   // world units, half the view height
  static constexpr float kMenuShiftX = 10, kMenuShiftY = 5;

  Ref<Object> target;
  float damping = 1;                  // seconds
  float lookAheadFactor = 3;          // units
  float lookAheadReturnSpeed = 0.5f;  // units per second
  float lookAheadMoveThreshold = 0.1f;  // units per frame
  float m_OffsetZ = 0;
  Vec3 m_LastTargetPosition{0}, m_CurrentVelocity{0}, m_LookAheadPos{0};
  bool isMainMenu = false;
  float _camZoom = kDefaultSize;

  // One step of critically damped smoothing from `current` toward `goal` over `dt` seconds.
  static Vec3 smoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
