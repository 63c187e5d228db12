/*
 * Turns a wheel's collision events into a flag that carController polls every frame for air time;
 * objects on other layers leave it unchanged.
 */
#include "crash/vehicles/chassis_connect.h"

#include "platform/core/object.h"
#include "platform/physics/collision.h"

namespace rd::crash {

void ChassisConnect::describe(TypeBuilder<ChassisConnect>& t) { t.field("_onGround", &ChassisConnect::_onGround); }

void ChassisConnect::onCollisionEnter(const Collision2D& c) {
  if (c.object && c.object->layer() == kGroundLayer) _onGround = true;
}

void ChassisConnect::onCollisionExit(const Collision2D& c) {
  if (c.object && c.object->layer() == kGroundLayer) _onGround = false;
}

}  // namespace rd::crash
