/*
 * Moves the camera toward a point made of the target's position, a look-ahead offset and the depth
 * gap measured at the start. Each update compares the target with its place in the previous frame,
 * sets or shrinks the look-ahead, then smooths from the camera's current position. The velocity
 * kept between frames makes the motion continuous, so it must be passed back into the smoothing
 * unchanged.
 */
#include "crash/run/camera2d_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "shell/keys.h"

namespace rd::crash {

namespace {
// The camera slider maps to a size: 34 minus its value (17 gives 17; larger values zoom in).
constexpr float kZoomBase = 25, kZoomShift = 9;
}  // namespace

void Camera2DFollow::describe(TypeBuilder<Camera2DFollow>& t) {
  t.field("target", &Camera2DFollow::target)
      .field("damping", &Camera2DFollow::damping)
      .field("lookAheadFactor", &Camera2DFollow::lookAheadFactor)
      .field("lookAheadReturnSpeed", &Camera2DFollow::lookAheadReturnSpeed)
      .field("lookAheadMoveThreshold", &Camera2DFollow::lookAheadMoveThreshold)
      .field("isMainMenu", &Camera2DFollow::isMainMenu)
      .field("_camZoom", &Camera2DFollow::_camZoom);
}

Vec3 Camera2DFollow::smoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt) {
  // The floor keeps a damping of 0 from dividing by zero in omega.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - goal;
  Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return goal + (change + temp) * decay;
}

void Camera2DFollow::start() {
  Object* t = target.get();
  if (t) {
    m_LastTargetPosition = t->position();
    m_OffsetZ = object().position().z - t->position().z;
  }
  object().setParent(nullptr, true);
  Camera* cam = object().getComponent<Camera>();
  if (isMainMenu) {
    if (cam) cam->orthographicSize = kDefaultSize;
    return;
  }
  // Read once here, so a slider moved during the run shows in the next one. A stored 20 gives 25 -
  // 20 + 9 = 14, a closer view than 17.
  _camZoom = keys::kSliderCam.present() ? (kZoomBase - keys::kSliderCam.read()) + kZoomShift : kDefaultSize;
  if (cam) cam->orthographicSize = _camZoom;
}

void Camera2DFollow::update() {
  Object* t = target.get();
  if (!t) return;
  float dt = engine().time().deltaTime;
  Vec3 at = t->position();
  float dx = at.x - m_LastTargetPosition.x;
  if (std::abs(dx) > lookAheadMoveThreshold) {
    m_LookAheadPos = Vec3(lookAheadFactor * (dx >= 0 ? 1.0f : -1.0f), 0, 0);
  } else {
    // The offset shrinks at a fixed rate: 3 units at 0.5 per second take 6 seconds. Testing len
    // against step first also covers a zero offset, which would otherwise divide by zero.
    float len = glm::length(m_LookAheadPos), step = dt * lookAheadReturnSpeed;
    m_LookAheadPos = len <= step ? Vec3(0) : m_LookAheadPos * ((len - step) / len);
  }
  Vec3 aim = at + m_LookAheadPos + Vec3(0, 0, m_OffsetZ);
  Vec3 from = object().position();
  Vec3 next = smoothDamp(from, aim, m_CurrentVelocity, damping, dt);
  if (isMainMenu) next = smoothDamp(from, aim, m_CurrentVelocity, damping, dt) + Vec3(kMenuShiftX, kMenuShiftY, 0);
  object().setPosition(next);
  m_LastTargetPosition = at;
}

}  // namespace rd::crash
