#pragma once
// Small worlds for the physics tests: an engine with a scene, helpers that build grounds, boxes
// and balls, and a behaviour that writes down every contact callback it gets.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"

namespace rd::physics_test {

// The calls live in a shared list, so a test can still read them after the object is gone.
class ContactLog : public Behaviour {
public:
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::vector<Collision2D> enters;
  int stays = 0;
  int triggerStays = 0;
  std::function<void(const Collision2D&)> whenEntered;

  const std::vector<std::string>& calls() const { return *journal; }
  void onCollisionEnter(const Collision2D& c) override {
    journal->push_back("enter " + c.object->name());
    enters.push_back(c);
    if (whenEntered) whenEntered(c);
  }
  void onCollisionStay(const Collision2D&) override { ++stays; }
  void onCollisionExit(const Collision2D& c) override { journal->push_back("exit " + c.object->name()); }
  void onTriggerEnter(Collider2D& other) override { journal->push_back("trigger enter " + other.object().name()); }
  void onTriggerStay(Collider2D&) override { ++triggerStays; }
  void onTriggerExit(Collider2D& other) override { journal->push_back("trigger exit " + other.object().name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  Object* make(const std::string& name, Vec2 position) {
    Object* o = engine.scene().createObject(name);
    o->setPosition(Vec3(position, 0.0f));
    return o;
  }
  // A static slab whose top is at y = top.
  Object* ground(float top = 0.0f, float width = 40.0f) {
    Object* o = make("Ground", {0.0f, top - 0.5f});
    o->addComponent<BoxCollider2D>()->setSize({width, 1.0f});
    return o;
  }
  Object* box(const std::string& name, Vec2 position, Vec2 size = {1.0f, 1.0f}) {
    Object* o = make(name, position);
    o->addComponent<RigidBody2D>();
    o->addComponent<BoxCollider2D>()->setSize(size);
    return o;
  }
  Object* ball(const std::string& name, Vec2 position, float radius = 0.25f) {
    Object* o = make(name, position);
    o->addComponent<RigidBody2D>();
    o->addComponent<CircleCollider2D>()->setRadius(radius);
    return o;
  }
  static RigidBody2D& body(Object* o) { return *o->getComponent<RigidBody2D>(); }
  void run(float seconds) {
    const int frames = int(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) engine.frame(kStep);
  }

  Engine engine;
  Physics2D& physics = Physics2D::of(engine);
};

}  // namespace rd::physics_test
