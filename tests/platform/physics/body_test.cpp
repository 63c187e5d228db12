// Rigid bodies: resting, following their object both ways, move requests, constraints, bodies
// that appear or go away under existing colliders, and mirrored objects.
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/polygon_collider.h"

namespace rd::physics_test {
namespace {

TEST_F(PhysicsTest, DroppedBoxComesToRestOnTheGround) {
  ground(0.0f);
  Object* crate = box("Crate", {0.3f, 3.0f});
  run(3.0f);
  // Box2D keeps a skin of a centimetre or so between resting polygons.
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate->position().x, 0.3f, 1e-3f);
  EXPECT_NEAR(crate->rotationZ() > 180 ? crate->rotationZ() - 360 : crate->rotationZ(), 0.0f, 0.1f);
  EXPECT_NEAR(glm::length(body(crate).velocity()), 0.0f, 1e-3f);
  EXPECT_TRUE(body(crate).isSleeping());
}

TEST_F(PhysicsTest, BodyFollowsCodeThatMovesItsObject) {
  ground(0.0f);
  Object* rig = make("Rig", {0, 0});
  Object* crate = box("Crate", {0.0f, 0.5f});
  crate->setParent(rig);
  run(1.0f);
  // Moving the parent moves the child object, and the body goes with it at the next step.
  rig->setPosition({5.0f, 3.0f, 0.0f});
  run(0.02f);
  EXPECT_NEAR(body(crate).position().x, 5.0f, 1e-3f);
  EXPECT_GT(body(crate).position().y, 3.0f);
  EXPECT_FALSE(body(crate).isSleeping()) << "a teleported body wakes up to fall";
  crate->setRotationZ(90.0f);
  run(0.02f);
  EXPECT_NEAR(body(crate).rotation(), 90.0f, 0.5f);
}

TEST_F(PhysicsTest, MoveRequestsSweepAndKeepTheVelocity) {
  physics.setGravity({0, 0});
  Object* crate = box("Crate", {0, 0});
  body(crate).setVelocity({1.0f, 0.0f});
  body(crate).movePosition({1.0f, 0.5f});
  body(crate).moveRotation(30.0f);
  run(0.02f);
  EXPECT_NEAR(crate->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(crate->position().y, 0.5f, 1e-3f);
  EXPECT_NEAR(body(crate).rotation(), 30.0f, 0.05f);
  EXPECT_NEAR(body(crate).velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(body(crate).angularVelocity(), 0.0f, 1e-2f);
  // A wall in the way stops a moving body instead of letting it jump through.
  Object* wall = make("Wall", {4.0f, 1.0f});
  wall->addComponent<BoxCollider2D>()->setSize({0.5f, 4.0f});
  for (int i = 0; i < 20; ++i) {
    body(crate).movePosition(crate->position2D() + Vec2(0.5f, 0.0f));
    run(0.02f);
  }
  EXPECT_LT(crate->position().x, 4.0f - 0.25f - 0.45f);
}

TEST_F(PhysicsTest, FrozenXHoldsWhileTheBodyFallsAndTurns) {
  Object* slope = make("Slope", {0.0f, -1.0f});
  slope->setRotationZ(-20.0f);
  slope->addComponent<BoxCollider2D>()->setSize({20.0f, 1.0f});
  Object* crate = box("Crate", {1.0f, 3.0f});
  body(crate).setConstraints(true, false, false);
  body(crate).setAngularVelocity(120.0f);
  body(crate).addForce({5.0f, 0.0f}, RigidBody2D::ForceMode::Impulse);
  float lowest = 3.0f;
  for (int i = 0; i < 100; ++i) {
    run(0.02f);
    EXPECT_NEAR(crate->position().x, 1.0f, 2e-3f) << "step " << i;
    lowest = std::min(lowest, crate->position().y);
  }
  EXPECT_LT(lowest, 1.5f) << "it fell";
  EXPECT_GT(std::fabs(body(crate).rotation()), 30.0f) << "it turned";
}

TEST_F(PhysicsTest, CollidersJoinABodyThatComesLaterAndStayWhenItGoes) {
  ground(0.0f);
  // A shape without a body is static; adding a body above it makes it fall with the body.
  Object* part = make("Part", {0.0f, 3.0f});
  part->addComponent<BoxCollider2D>();
  run(0.2f);
  EXPECT_FLOAT_EQ(part->position().y, 3.0f);
  auto* rb = part->addComponent<RigidBody2D>();
  run(0.3f);
  EXPECT_LT(part->position().y, 3.0f);
  // Taking the body away leaves the collider static where it is.
  engine.scene().destroy(rb);
  run(0.02f);
  const float y = part->position().y;
  run(0.5f);
  EXPECT_FLOAT_EQ(part->position().y, y);
  EXPECT_NE(physics.overlapPoint({0.0f, y}), nullptr);
}

TEST_F(PhysicsTest, ChildCollidersMakeOneBodyAndMirrorWithTheirObject) {
  physics.setGravity({0, 0});
  Object* car = box("Car", {0, 0}, {2.0f, 1.0f});
  Object* arm = make("Arm", {1.5f, 0.0f});
  arm->setParent(car);
  arm->addComponent<BoxCollider2D>();
  body(car).setUseAutoMass(true);
  EXPECT_NEAR(body(car).mass(), 3.0f, 1e-3f) << "density 1: 2 + 1 square units";
  EXPECT_EQ(arm->getComponent<BoxCollider2D>()->attachedRigidbody(), &body(car));
  // Half a turn about the vertical axis mirrors x, as it would in 3D.
  car->setRotation(glm::angleAxis(3.14159265f, Vec3(0, 1, 0)));
  run(0.02f);
  const auto bounds = arm->getComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR((bounds.min.x + bounds.max.x) * 0.5f, -1.5f, 0.02f);
  EXPECT_NEAR(arm->position().x, -1.5f, 1e-3f);
  // Spinning the mirrored body keeps the object mirrored.
  body(car).setAngularVelocity(90.0f);
  run(1.0f);
  EXPECT_LT(glm::dot(car->rotation() * Vec3(0, 0, 1), Vec3(0, 0, 1)), -0.99f);
}

TEST_F(PhysicsTest, ConcavePolygonColliderIsSolidWhereItsOutlineIs) {
  physics.setGravity({0, 0});
  Object* l = make("L", {0, 0});
  l->addComponent<RigidBody2D>()->setUseAutoMass(true);
  l->addComponent<PolygonCollider2D>()->setPaths({{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}});
  EXPECT_NEAR(body(l).mass(), 5.0f, 0.05f);
  struct Probe {
    Vec2 at;
    bool inside;
  };
  for (const Probe& p : {Probe{{0.5f, 2.5f}, true}, Probe{{2.5f, 0.5f}, true}, Probe{{2.0f, 2.0f}, false}}) {
    EXPECT_EQ(physics.overlapPoint(p.at) != nullptr, p.inside) << p.at.x << ", " << p.at.y;
  }
}

}  // namespace
}  // namespace rd::physics_test
