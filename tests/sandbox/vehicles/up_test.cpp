// A part held by a breakable fixed joint: a knock faster than 6 units a second breaks it, unless
// it comes from another vehicle's part.
#include "platform/physics/circle_collider.h"
#include "platform/physics/fixed_joint.h"
#include "sandbox/vehicles/up.h"
#include "../interaction/play_fixture.h"

namespace rd::test {
namespace {

using UpTest = PlayTest;

// The limit is strict: a ball at exactly 6 leaves the joint whole and one at 6.01 breaks it. The
// last case is far above the limit at 20, so its tag alone is what saves the joint.
TEST_F(UpTest, OnlyAKnockFasterThanSixFromANonVehicleBreaksTheJoint) {
  struct Case {
    float speed;
    const char* tag;
    bool breaks;
  };
  const Case cases[] = {
      {6.0f, "Untagged", false}, {6.01f, "Untagged", true}, {3.0f, "Enemy", false},
      {12.0f, "Enemy", true},    {20.0f, "Vechicle", false},
  };
  for (const Case& c : cases) {
    Object* bumper = box("Bumper", {0, 0, 0}, {0.3f, 0.3f});
    bumper->addComponent<FixedJoint2D>();  // held to the world
    auto* up = bumper->addComponent<Items::Up>();
    Object* ball = make("Ball", {-1.0f, 0, 0});
    ball->setTag(c.tag);
    ball->addComponent<RigidBody2D>();
    ball->addComponent<CircleCollider2D>()->setRadius(0.2f);
    frame();
    body(ball).setVelocity({c.speed, 0});
    // The slowest ball, at 3 units a second, covers about 0.9 in this time, more than the 0.8 from
    // its edge to the bumper's centre, so it too arrives before the check.
    run(0.3f);
    EXPECT_EQ(up->_joint == nullptr, c.breaks) << c.speed << " " << c.tag;
    engine.scene().destroy(bumper);
    engine.scene().destroy(ball);
    frame();
  }
}

TEST_F(UpTest, ABrokenPartStaysLoose) {
  Object* bumper = box("Bumper", {0, 0, 0}, {0.3f, 0.3f});
  auto* joint = bumper->addComponent<FixedJoint2D>();
  auto* up = bumper->addComponent<Items::Up>();
  frame();
  EXPECT_EQ(up->_joint, joint);
  EXPECT_EQ(up->_body.get(), &body(bumper));
  Object* ball = box("Ball", {-1, 0, 0}, {0.2f, 0.2f});
  body(ball).setVelocity({10, 0});
  run(0.3f);
  ASSERT_EQ(up->_joint, nullptr);
  // Gravity is set only now, with the joint gone. Free fall for half a second is about 9.81 * 0.25
  // / 2 = 1.2 units, well past the 0.5 checked.
  physics.setGravity({0, -9.81f});
  run(0.5f);
  EXPECT_LT(bumper->position().y, -0.5f) << "nothing holds it any more";
}

}  // namespace
}  // namespace rd::test
