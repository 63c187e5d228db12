/*
 * Moves one enemy part each frame, scaling its speeds by the frame time so that the motion does
 * not depend on the frame rate. The spin comes first, then the circling, then the shadow's follow,
 * which overwrites any position the circling set.
 */
#include "runner/enemy1.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/scene.h"
#include "platform/core/engine.h"

namespace rd::runner {

namespace {
constexpr float kSpinDegreesPerSecond = 180;
const Vec3 kShadowOffset{0.088f, -0.119f, 0};
}  // namespace

void Enemy1::describe(TypeBuilder<Enemy1>& t) {
  t.field("m_rotateSpeed", &Enemy1::m_rotateSpeed)
      .field("m_direction", &Enemy1::m_direction)
      .field("target", &Enemy1::target)
      .field("entity", &Enemy1::entity)
      .field("speedRotateAroundAnObject", &Enemy1::speedRotateAroundAnObject)
      .field("rotatingAroundAnObject", &Enemy1::rotatingAroundAnObject)
      .field("isShadow", &Enemy1::isShadow);
}

void Enemy1::update() {
  Object& o = object();
  const float dt = engine().time().deltaTime;
  // The defaults 1.2 and -1 give 216 degrees a second clockwise, or 3.6 degrees in a frame of 1/60
  // s.
  o.setRotationZ(o.rotationZ() + kSpinDegreesPerSecond * m_rotateSpeed * m_direction * dt);
  if (rotatingAroundAnObject) {
    if (Object* centre = target.get()) {
      // Circling about the screen axis through the centre (counter-clockwise for positive speeds).
      const float a = glm::radians(speedRotateAroundAnObject * dt);
      const Vec3 c = centre->position(), p = o.position() - c;
      // Rotates the offset from the centre, which keeps its length: (2, 0) turned by 90 degrees
      // becomes (0, 2). The part keeps its own z, not the centre's.
      o.setPosition({c.x + p.x * std::cos(a) - p.y * std::sin(a), c.y + p.x * std::sin(a) + p.y * std::cos(a),
                     o.position().z});
    }
  }
  if (isShadow) {
    if (Object* followed = entity.get()) o.setPosition(followed->position() + kShadowOffset);
  }
}

}  // namespace rd::runner
