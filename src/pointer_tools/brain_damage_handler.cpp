/*
 * Holds the object's hinge still by giving it limits of zero width, then switches the limits off
 * on a collision faster than kLooseningSpeed. Nothing here switches them on again, though each
 * later hard knock still logs its line.
 */
#include "pointer_tools/brain_damage_handler.h"

#include <glm/geometric.hpp>

#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"

namespace rd::pointer_tools {

void brainDamageHandler::start() {
  auto* neck = object().getComponent<HingeJoint2D>();
  if (!neck) {
    warn(*this, "no neck hinge on the head");
    return;
  }
  neck->setLimits({0, 0});
  neck->setUseLimits(true);
}

void brainDamageHandler::onCollisionEnter(const Collision2D& collision) {
  if (glm::length(collision.relativeVelocity) <= kLooseningSpeed) return;
  if (auto* neck = object().getComponent<HingeJoint2D>()) neck->setUseLimits(false);
  logLine("owch, im going to invest in crypto now");
}

}  // namespace rd::pointer_tools
