// Drag and throw: the grabbed point stays under the finger, a held part spins, a swipe throws with
// a force that grows with its length, and a thrown thing knocks a balancing limb over for 3 s.
#include <glm/geometric.hpp>

#include "play_fixture.h"
#include "platform/core/object.h"
#include "platform/physics/fixed_joint.h"
#include "sandbox/interaction/drag.h"
#include "sandbox/interaction/drag_throw.h"
#include "sandbox/interaction/ground_drag.h"
#include "game/balance.h"

namespace rd::test {
namespace {

using DragThrowTest = PlayTest;

float turnOf(const Object* o) {
  float z = o->rotationZ();
  return z > 180 ? z - 360 : z;
}

TEST_F(DragThrowTest, TheThrowGrowsWithTheSwipeFromPressToRelease) {
  struct Case {
    Vec2 swipe;   // pixels on the screen, y down
    float speed;  // newtons per pixel
    Vec2 velocity;  // units per second after the one step of force on 1 kg
  };
  // A 200-pixel swipe to the right is 1000 N toward +x for one 0.02 s step.
  const Case cases[] = {
      {{200, 0}, 5, {20, 0}},
      {{0, -100}, 5, {0, 10}},  // upwards on the screen is +y in the world
      {{-50, 50}, 5, {-5, -5}},
      {{200, 0}, 2.5f, {10, 0}},
      {{0, 0}, 5, {0, 0}},
  };
  for (const Case& c : cases) {
    Object* part = box("Arm", {0, 0, 0});
    auto* drag = part->addComponent<DragThrow>();
    drag->speed = c.speed;
    frame();
    Vec2 start = pixelOf({0.2f, 0.1f, 0});
    press(start);
    // The finger travels out and back before it settles: only where it ends counts.
    moveTo(start + Vec2(300, 300));
    moveTo(start + c.swipe);
    body(part).setVelocity({0, 0});
    lift(start + c.swipe);
    frame();
    Vec2 v = body(part).velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.swipe.x << "," << c.swipe.y;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.swipe.x << "," << c.swipe.y;
    EXPECT_FALSE(drag->MouseDown);
    engine.scene().destroy(part);
    frame();
  }
}

TEST_F(DragThrowTest, TheGrabbedPointStaysUnderTheFingerAndTheDepthIsKept) {
  Object* chair = box("Chair", {1, -1, 4});
  auto* drag = chair->addComponent<DragThrow>();
  frame();
  Vec3 grabbed{1.3f, -0.8f, 4};
  press(pixelOf(grabbed));
  EXPECT_TRUE(drag->MouseDown);
  EXPECT_EQ(chair->position().x, 1.0f) << "a press without movement moves nothing";
  EXPECT_EQ(chair->position().y, -1.0f);
  moveTo(pixelOf(grabbed) + Vec2(144, -72));  // 2 units right, 1 up
  EXPECT_NEAR(chair->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(chair->position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(chair->position().z, 4.0f, 1e-4f);
  EXPECT_NEAR(drag->offset.x, -0.3f, 1e-4f);
  EXPECT_NEAR(drag->offset.y, -0.2f, 1e-4f);
}

TEST_F(DragThrowTest, AHeldPartTurnsNinetyDegreesASecondAndAStillReleaseThrowsNothing) {
  Object* arm = box("Arm", {0, 0, 0}, {0.2f, 0.8f});
  arm->addComponent<DragThrow>();
  frame();
  press(pixelOf({0, 0, 0}));
  float before = turnOf(arm);
  for (int i = 0; i < 50; ++i) hold();  // one second held
  EXPECT_NEAR(turnOf(arm) - before, 90.0f, 0.01f);
  lift(pixelOf({0, 0, 0}));
  run(0.1f);
  EXPECT_NEAR(glm::length(body(arm).velocity()), 0.0f, 1e-4f);
  float after = turnOf(arm);
  run(0.5f);
  EXPECT_NEAR(turnOf(arm), after, 1e-3f) << "released: no more turning";
}

TEST_F(DragThrowTest, WithParentSetTheFingerMovesTheWholeParent) {
  Object* ragdoll = make("Ragdoll", {0, 0, 0});
  Object* hand = box("Hand", {1, 0, 0}, {0.3f, 0.3f});
  hand->setParent(ragdoll);
  Object* chest = make("Chest", {0, 1, 0});
  chest->setParent(ragdoll);
  hand->addComponent<DragThrow>()->Parent = true;
  frame();
  press(pixelOf({1, 0, 0}));
  moveTo(pixelOf({1, 0, 0}) + Vec2(72, 0));
  EXPECT_NEAR(ragdoll->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(chest->position().x, 1.0f, 1e-4f);
}

TEST_F(DragThrowTest, ADragPinsTheObjectToDepthZeroAndThrowsNothing) {
  Object* sign = box("Sign", {0, 0, 3});
  auto* drag = sign->addComponent<Drag>();
  frame();
  press(pixelOf({0, 0, 3}));
  moveTo(pixelOf({0, 0, 3}) + Vec2(200, 0));
  EXPECT_NEAR(sign->position().z, 0.0f, 1e-5f);
  EXPECT_NEAR(sign->position().x, 200.0f / 72, 1e-4f);
  lift(pixelOf({0, 0, 3}) + Vec2(200, 0));
  frame();
  EXPECT_NEAR(drag->mouseSpeed.x, -200.0f, 1e-3f);
  EXPECT_NEAR(glm::length(body(sign).velocity()), 0.0f, 1e-4f);
}

TEST_F(DragThrowTest, AHeldGroundPieceSlidesAtItsDepthWithoutTurning) {
  Object* ground = make("Ground", {0, -2, 10});
  ground->addComponent<BoxCollider2D>()->setSize({3, 1});
  auto* drag = ground->addComponent<GroundDrag>();
  frame();
  press(pixelOf({0.5f, -2, 10}));
  EXPECT_TRUE(drag->MouseDown);
  for (int i = 0; i < 50; ++i) hold();
  moveTo(pixelOf({0.5f, -2, 10}) + Vec2(72, 72));
  EXPECT_NEAR(ground->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(ground->position().y, -3.0f, 1e-4f);
  EXPECT_NEAR(ground->position().z, 10.0f, 1e-4f);
  EXPECT_NEAR(turnOf(ground), 0.0f, 1e-4f);
  lift(pixelOf({0.5f, -2, 10}) + Vec2(72, 72));
  EXPECT_FALSE(drag->MouseDown);
}

// A thrown chair flying right into a standing limb, the finger last seen `fingerOffset` pixels
// from where it pressed. The contact forces are the pair's own, so the knock is the only thing
// that changes the pair's momentum (1 kg each, no gravity).
struct Knock {
  float momentum;
  bool knockedOver;
};

class KnockTest : public PlayTest {
protected:
  Knock throwChairAt(float force, Vec2 fingerOffset) {
    Object* chair = box("Chair", {-2, 0, 0});
    auto* drag = chair->addComponent<DragThrow>();
    drag->Force = force;
    drag->speed = 0;  // the release throws nothing: only the knock pushes
    Object* limb = box("Leg", {0, 0, 0}, {0.4f, 1.0f});
    auto* balance = limb->addComponent<Balance>();
    frame();
    press(pixelOf({-2, 0.4f, 0}));
    moveTo(pixelOf({-2, 0.4f, 0}) + fingerOffset);
    lift(pixelOf({-2, 0.4f, 0}) + fingerOffset);
    // The drag left the chair where the finger is; put it back in line with the leg and send it.
    chair->setPosition({-2, 0, 0});
    body(chair).setVelocity({10, 0});
    for (int i = 0; i < 25 && balance->enabled(); ++i) frame();
    frame();  // the knock acts through the next step
    Knock k{body(limb).velocity().x + body(chair).velocity().x, !balance->enabled()};
    engine.scene().destroy(chair);
    engine.scene().destroy(limb);
    frame();
    return k;
  }
};

TEST_F(KnockTest, AHitKnocksTheLimbOverForExactlyThreeSeconds) {
  Object* chair = box("Chair", {-2, 0, 0});
  chair->addComponent<DragThrow>()->Force = 3;
  Object* limb = box("Leg", {0, 0, 0}, {0.4f, 1.0f});
  auto* balance = limb->addComponent<Balance>();
  frame();
  body(chair).setVelocity({10, 0});
  int frames = 0;
  while (balance->enabled() && frames < 50) {
    frame();
    ++frames;
  }
  ASSERT_FALSE(balance->enabled()) << "the chair never hit the leg";
  frame();
  EXPECT_NEAR(body(chair).velocity().x + body(limb).velocity().x, 10.0f, 1e-3f)
      << "a chair the finger never touched knocks, but pushes nothing";
  run(2.94f);
  EXPECT_FALSE(balance->enabled());
  run(0.06f);
  EXPECT_TRUE(balance->enabled());
}

TEST_F(KnockTest, ASlowTouchIsLeaningAndKnocksNothing) {
  Object* chair = box("Chair", {-2, 0, 0});
  chair->addComponent<DragThrow>();
  Object* limb = box("Leg", {0, 0, 0}, {0.4f, 1.0f});
  auto* balance = limb->addComponent<Balance>();
  frame();
  body(chair).setVelocity({DragThrow::kKnockSpeed * 0.5f, 0});
  run(2.5f);
  EXPECT_GT(limb->position().x, 0.05f) << "the chair never reached the leg";
  EXPECT_TRUE(balance->enabled());
}

TEST_F(KnockTest, PickingUpARagdollThatGaveUpStandingMakesItTryAgain) {
  Object* limb = box("Leg", {0, 0, 0}, {0.4f, 1.0f});
  limb->setRotationZ(40);
  limb->addComponent<FixedJoint2D>();  // welded to the world: it cannot stand
  auto* balance = limb->addComponent<Balance>();
  limb->addComponent<DragThrow>();
  frame();
  run(Balance::kGiveUpSeconds + 0.1f);
  ASSERT_TRUE(balance->resting());
  press(pixelOf({0, 0, 0}));
  EXPECT_FALSE(balance->resting());
}

TEST_F(KnockTest, AThrownThingDestroyedAtOnceStillLetsTheLimbGetUpAndALaterKnockMovesTheGetUp) {
  Object* bomb = box("Bomb", {-2, 0, 0});
  bomb->addComponent<DragThrow>();
  Object* limb = box("Leg", {0, 0, 0}, {0.4f, 1.0f});
  auto* balance = limb->addComponent<Balance>();
  frame();
  body(bomb).setVelocity({10, 0});
  for (int i = 0; i < 50 && balance->enabled(); ++i) frame();
  ASSERT_FALSE(balance->enabled()) << "the bomb never hit the leg";
  engine.scene().destroy(bomb);  // it blows up on contact
  run(2);
  balance->knockOver(3);  // a second knock two seconds in
  run(2.9f);
  EXPECT_FALSE(balance->enabled()) << "the later knock moved the get-up";
  run(0.2f);
  EXPECT_TRUE(balance->enabled());
  balance->loseForGood();
  balance->knockOver(3);
  run(4);
  EXPECT_FALSE(balance->enabled()) << "a limb lost for good stays down";
}

TEST_F(KnockTest, ThePushFollowsTheFingersOffsetFromThePressAtTheMomentOfContact) {
  // The chair is left of the leg (side +1); the finger ended 100 pixels left of its press, so
  // mouseSpeed.x is +100 and the push is Force × 100 toward +x for one step, on 1 kg.
  Knock still = throwChairAt(0, {-100, 0});
  ASSERT_TRUE(still.knockedOver);
  EXPECT_NEAR(still.momentum, 10.0f, 1e-3f);
  EXPECT_NEAR(throwChairAt(3, {-100, 0}).momentum, 10 + 3 * 100 * kStep, 1e-3f);
  EXPECT_NEAR(throwChairAt(3, {100, 0}).momentum, 10 - 3 * 100 * kStep, 1e-3f);
}

TEST_F(DragThrowTest, APartSwitchedOffWhileHeldIsHeldNoLongerWhenItComesBack) {
  // A deleted item waits switched off; brought back, none of its parts may still count as held,
  // or the follow camera would keep still for good.
  Object* part = box("Arm", {0, 0, 0});
  auto* drag = part->addComponent<DragThrow>();
  frame();
  press(pixelOf({0, 0, 0}));
  ASSERT_TRUE(PointerGrab::anyHeld());
  part->setActive(false);
  lift(pixelOf({0, 0, 0}));
  part->setActive(true);
  frame();
  EXPECT_FALSE(PointerGrab::anyHeld());
  EXPECT_FALSE(drag->MouseDown);
  EXPECT_EQ(body(part).bodyType(), RigidBody2D::BodyType::Dynamic);
}

}  // namespace
}  // namespace rd::test
