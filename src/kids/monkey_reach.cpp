/*
 * Catches fruit on trigger contact and starts its flight in update. The trigger only queues fruit
 * whose FruitToMonkey is still off; update then stops the body, makes it kinematic and switches
 * the flight on.
 */
#include "kids/monkey_reach.h"

#include "kids/fruit_to_monkey.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace rd::kids {

void MonkeyReach::onTriggerEnter(Collider2D& other) {
  Object* fruit = &other.object();
  // The collider may belong to another object than its body, so the body's object is taken as the
  // fruit.
  if (auto* body = other.attachedRigidbody()) fruit = &body->object();
  if (auto* flight = fruit->getComponent<FruitToMonkey>(); flight && !flight->enabled()) caught_.emplace_back(fruit);
}

void MonkeyReach::update() {
  for (const Ref<Object>& f : caught_) {
    Object* fruit = f.get();
    if (!fruit) continue;
    if (auto* body = fruit->getComponent<RigidBody2D>()) {
      body->setVelocity(Vec2(0.0f));
      body->setBodyType(RigidBody2D::BodyType::Kinematic);
    }
    if (auto* flight = fruit->getComponent<FruitToMonkey>()) flight->setEnabled(true);
  }
  caught_.clear();
}

}  // namespace rd::kids
