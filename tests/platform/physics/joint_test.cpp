// Joints: hinge limits under load and motors, a car on wheel joints, distance and slider joints,
// and joints switched off, reconnected and broken at run time.
#include <glm/geometric.hpp>

#include "physics_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/wheel_joint.h"

namespace rd::physics_test {
namespace {

// A bar from the origin to (2, 0), hinged to the world at the origin, with a heavy weight at its tip.
struct LoadedBar {
  Object* bar;
  // Valid only while the component exists. After breakJoint and one more frame it has been removed
  // from the bar, and this pointer must not be used.
  HingeJoint2D* hinge;
};

class JointTest : public PhysicsTest {
protected:
  LoadedBar loadedBar() {
    Object* bar = box("Bar", {1.0f, 0.0f}, {2.0f, 0.2f});
    auto* hinge = bar->addComponent<HingeJoint2D>();
    // The bar's centre is at x = 1, so the local anchor -1 puts the hinge at the world origin. No
    // connected body is set, which ties the bar to the world.
    hinge->setAnchor({-1.0f, 0.0f});
    hinge->setLimits({-30.0f, 30.0f});
    hinge->setUseLimits(true);
    Object* weight = box("Weight", {2.0f, 0.0f}, {0.4f, 0.4f});
    body(weight).setMass(2.0f);
    // The joint sits on the weight and holds it to the bar, so the bar's only hinge stays the one
    // returned here.
    weight->addComponent<FixedJoint2D>()->setConnectedBody(&body(bar));
    return {bar, hinge};
  }
};

TEST_F(JointTest, HingeHoldsItsLimitsUnderLoad) {
  const LoadedBar b = loadedBar();
  float lowest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    // One frame at a time, because the deepest swing lies between the start and the rest position
    // and a single long run would miss it.
    run(kStep);
    lowest = std::min(lowest, b.hinge->jointAngle());
  }
  EXPECT_GT(lowest, -33.0f) << "a few degrees past the limit at most, even as the load swings down";
  EXPECT_NEAR(b.hinge->jointAngle(), -30.0f, 1.0f);
  // The bar started at rotation 0 and the hinge's other side is the world, so the joint angle and
  // the body's rotation must agree.
  EXPECT_NEAR(body(b.bar).rotation(), -30.0f, 1.0f);
  // Without limits the loaded bar swings down past straight below.
  b.hinge->setUseLimits(false);
  for (int i = 0; i < 100; ++i) {
    run(kStep);
    lowest = std::min(lowest, b.hinge->jointAngle());
  }
  // lowest still holds the value from the first phase, which was above -33, so passing -100 can
  // only come from the swing without limits. Straight down is -90.
  EXPECT_LT(lowest, -100.0f);
}

TEST_F(JointTest, HingeMotorTurnsAtItsSpeed) {
  // Without gravity the motor alone turns the wheel, and any drift from the origin is the joint's
  // doing.
  physics.setGravity({0, 0});
  for (float speed : {90.0f, -180.0f}) {
    Object* wheel = ball("Wheel", {0.0f, 0.0f}, 0.5f);
    auto* hinge = wheel->addComponent<HingeJoint2D>();
    hinge->setMotor({speed, 1000.0f});
    hinge->setUseMotor(true);
    run(1.0f);
    EXPECT_NEAR(hinge->jointSpeed(), speed, 0.5f);
    EXPECT_NEAR(body(wheel).angularVelocity(), speed, 0.5f);
    // Also shows that the angle keeps its sign: at -180 degrees per second it must read about
    // -180, where a wrap to +180 would fail.
    EXPECT_NEAR(hinge->jointAngle(), speed, 3.0f) << "a second at that speed";
    EXPECT_NEAR(glm::length(body(wheel).position()), 0.0f, 1e-3f) << "the hinge holds its place";
    engine.scene().destroy(wheel);
    // A frame passes after the destroy before the next wheel takes the same place.
    run(kStep);
  }
}

TEST_F(JointTest, WheelMotorsDriveACarForward) {
  ground(0.0f, 200.0f);
  // The round without a motor is the control: the same car must stay put, so the movement in the
  // second round comes from the motors.
  for (bool motor : {false, true}) {
    Object* car = box("Car", {0.0f, 1.0f}, {2.0f, 0.5f});
    for (float x : {-0.7f, 0.7f}) {
      Object* wheel = ball("Wheel", {x, 0.6f}, 0.3f);
      auto* joint = car->addComponent<WheelJoint2D>();
      // The car's centre is at y = 1, so the anchor is at y = 0.6, exactly on the wheel's centre.
      joint->setAnchor({x, -0.4f});
      joint->setConnectedBody(&body(wheel));
      joint->setMotor({-720.0f, 100.0f});
      joint->setUseMotor(motor);
    }
    run(2.0f);
    if (motor) {
      // 720 degrees per second is two turns, and a wheel of radius 0.3 rolls about 1.9 units per
      // turn. That would be about 7.5 units in two seconds, so 2 leaves room for the drop and the
      // start.
      EXPECT_GT(car->position().x, 2.0f) << "a negative motor speed rolls it towards +x";
    } else {
      EXPECT_NEAR(car->position().x, 0.0f, 0.05f);
    }
    // At rest the body sits near 0.3 + 0.4 = 0.7; lying on the ground without its wheels it would
    // be at 0.25.
    EXPECT_GT(car->position().y, 0.5f) << "the car rides on its wheels";
    // Loops over a copy of the roots, so destroying objects cannot disturb the iteration. The
    // ground stays for the next round.
    for (Object* o : std::vector<Object*>(engine.scene().roots()))
      if (o->name() != "Ground") engine.scene().destroy(o);
    run(kStep);
  }
}

TEST_F(JointTest, DistanceAndSliderJointsKeepTheirLine) {
  Object* bob = ball("Bob", {2.0f, 0.0f});
  auto* rope = bob->addComponent<DistanceJoint2D>();  // to the world at the origin
  // No length is given anywhere: the rope takes it from the bob's starting distance to this
  // anchor, which is 2.
  rope->setAutoConfigureConnectedAnchor(false);
  rope->setConnectedAnchor({0.0f, 0.0f});
  Object* cart = box("Cart", {5.0f, 0.0f});
  auto* rail = cart->addComponent<SliderJoint2D>();
  rail->setMotor({2.0f, 1000.0f});
  rail->setUseMotor(true);
  run(1.0f);
  EXPECT_NEAR(glm::length(bob->position2D()), 2.0f, 0.01f) << "swings on a rope of length 2";
  EXPECT_LT(bob->position().y, -0.5f);
  EXPECT_NEAR(cart->position().y, 0.0f, 1e-3f) << "the rail holds it up";
  EXPECT_NEAR(rail->jointSpeed(), 2.0f, 0.05f);
  // Two units per second for one second takes the cart from 5 to about 7.
  EXPECT_GT(cart->position().x, 6.5f);
  // A rope that only limits the distance lets the bob come closer.
  rope->setMaxDistanceOnly(true);
  // Straight towards the anchor at 4 units per second, about 0.4 closer after 0.1 seconds. A rope
  // that fixed the distance would hold it at 2.
  body(bob).setVelocity(-glm::normalize(bob->position2D()) * 4.0f);
  run(0.1f);
  EXPECT_LT(glm::length(bob->position2D()), 1.8f);
}

TEST_F(JointTest, JointsLetGoReconnectAndBreak) {
  const LoadedBar b = loadedBar();
  run(0.5f);
  b.hinge->setEnabled(false);
  run(0.5f);
  // Resting on the -30 degree limit, the bar's centre is one unit from the hinge and so at about y
  // = -0.5; lower means it came off.
  EXPECT_LT(b.bar->position().y, -0.5f) << "let go, it falls";
  // Reconnected to another body, it hangs from that one.
  Object* hook = make("Hook", {0.0f, 0.0f});
  auto* hookBody = hook->addComponent<RigidBody2D>();
  // Kinematic, so the weight of the bar cannot slow the hook or pull it down.
  hookBody->setBodyType(RigidBody2D::BodyType::Kinematic);
  b.hinge->setConnectedBody(hookBody);
  b.hinge->setEnabled(true);
  // Taken before the hook moves. The bar has fallen by now, so the test compares how far the
  // anchor travels, not where it ends: one unit in one second.
  const Vec2 anchor = b.bar->transformPoint(Vec3(-1.0f, 0.0f, 0.0f));
  hookBody->setVelocity({1.0f, 0.0f});
  run(1.0f);
  const Vec2 anchorNow = b.bar->transformPoint(Vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_NEAR(anchorNow.x - anchor.x, 1.0f, 0.05f) << "dragged along by the hook";
  b.hinge->breakJoint();
  // The joint lets go at once, while the component is checked for removal only after the next
  // frame.
  EXPECT_FALSE(b.hinge->isJoined());
  run(kStep);
  EXPECT_EQ(b.bar->getComponent<HingeJoint2D>(), nullptr) << "a broken joint is removed";
  // A joint with a break force snaps when pulled too hard.
  Object* anchorBall = ball("Anchor", {0.0f, 5.0f});
  // Static, so the load's whole weight has to go through the link.
  body(anchorBall).setBodyType(RigidBody2D::BodyType::Static);
  Object* load = box("Load", {0.0f, 4.0f});
  body(load).setMass(5.0f);
  auto* link = load->addComponent<DistanceJoint2D>();
  link->setConnectedBody(&body(anchorBall));
  link->setBreakForce(30.0f);  // 5 kg hangs at about 49 N
  run(0.2f);
  EXPECT_EQ(load->getComponent<DistanceJoint2D>(), nullptr);
}

}  // namespace
}  // namespace rd::physics_test
