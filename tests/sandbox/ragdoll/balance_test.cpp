// The upright keeper: the shortest way round to the target, a share of the error each frame, a
// snap when the share reaches the whole, and the turn carried out by the physics.
#include <vector>

#include "platform/core/scheduler.h"
#include "platform/physics/rigid_body.h"
#include "ragdoll_fixture.h"
#include "game/balance.h"

namespace rd::test {
namespace {

TEST(BalanceRule, TurnsTheShortWayByForceTimesFrameTime) {
  struct Row {
    float angle, target, force, dt;
    float next;
  };
  const float frame = 0.02f;  // force 10 closes a fifth of the error
  for (const Row& r : std::vector<Row>{
           {350, 10, 10, frame, 354},   // through 0: the error is +20, not -340
           {10, 350, 10, frame, 6},     // and back: -20
           {355, 5, 10, frame, 357},
           {10, 10, 10, frame, 10},     // on target: stays
           {370, 10, 10, frame, 370},   // a body that has turned round once is on target too
           {-90, 0, 10, frame, -72},
           {180, 0, 10, frame, 216},    // half a turn away goes the positive way
           {90, 0, 0, frame, 90},       // no force, no turn
           {350, 10, 50, frame, 370},   // force × frame time = 1: all the way
           {350, 10, 100, frame, 370},  // above 1: a snap, never an overshoot
           {100, 10, -5, frame, 100},   // a negative share is no share
       }) {
    EXPECT_NEAR(Balance::nextAngle(r.angle, r.target, r.force, r.dt), r.next, 1e-3f)
        << r.angle << " toward " << r.target << " with force " << r.force;
  }
}

using BalanceTest = RagdollTest;

TEST_F(BalanceTest, AFreeLimbTurnsUprightAFifthOfTheWayEachFrameAndStaysThere) {
  noGravity();
  build(R"({"objects":[
    {"name":"Limb","rotation":40,"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},
      {"type":"Balance","targetRotation":0,"force":10}]}]})");
  auto& body = component<RigidBody2D>("/Limb");
  engine.frame(0.02f);  // the first update asks for 32 degrees; the next step turns there
  engine.frame(0.02f);
  EXPECT_NEAR(body.rotation(), 32.0f, 0.1f);
  for (int i = 0; i < 100; ++i) engine.frame(0.02f);
  EXPECT_NEAR(body.rotation(), 0.0f, 0.01f);
}

TEST_F(BalanceTest, ASwitchedOffLimbIsLeftAlone) {
  noGravity();
  build(R"({"objects":[
    {"name":"Limb","rotation":40,"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},
      {"type":"Balance","enabled":false}]}]})");
  for (int i = 0; i < 10; ++i) engine.frame(0.02f);
  EXPECT_NEAR(component<RigidBody2D>("/Limb").rotation(), 40.0f, 0.01f);
}

TEST_F(BalanceTest, AKnockWhileDownMovesTheEndAndKeepsOneRoutine) {
  noGravity();
  build(R"({"objects":[
    {"name":"Limb","components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},{"type":"Balance"}]}]})");
  auto& balance = component<Balance>("/Limb");
  engine.frame(0.02f);
  const size_t before = engine.scheduler().routineCount();
  balance.knockOver(3);
  for (int i = 0; i < 50; ++i) engine.frame(0.02f);  // 1 s later, knocked every frame of 0.1 s more
  for (int i = 0; i < 5; ++i) {
    balance.knockOver(3);
    engine.frame(0.02f);
  }
  EXPECT_EQ(engine.scheduler().routineCount(), before + 1);
  for (int i = 0; i < 145; ++i) engine.frame(0.02f);  // 2.9 s after the last knock
  EXPECT_FALSE(balance.enabled());
  for (int i = 0; i < 10; ++i) engine.frame(0.02f);
  EXPECT_TRUE(balance.enabled());
  EXPECT_EQ(engine.scheduler().routineCount(), before);
}

TEST_F(BalanceTest, ASleepingLimbIsLeftWhereItSettled) {
  noGravity();
  build(R"({"objects":[
    {"name":"Limb","rotation":10,"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},{"type":"Balance"}]}]})");
  auto& body = component<RigidBody2D>("/Limb");
  engine.frame(0.02f);
  body.sleep();
  for (int i = 0; i < 30; ++i) engine.frame(0.02f);
  EXPECT_TRUE(body.isSleeping()) << "a spin written to a sleeping body wakes it and all it touches";
  EXPECT_NEAR(body.rotation(), 10.0f, 0.01f);
}

TEST_F(BalanceTest, ALimbHeldAwayFromItsTargetGivesUpAndTriesAgainOnceItHasSleptAndWoken) {
  noGravity();
  // Welded to the world at 40 degrees: it cannot turn however hard it tries.
  build(R"({"objects":[
    {"name":"Limb","rotation":40,"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},
      {"type":"FixedJoint2D"},{"type":"Balance"}]}]})");
  auto& body = component<RigidBody2D>("/Limb");
  auto& balance = component<Balance>("/Limb");
  const int frames = int(Balance::kGiveUpSeconds / 0.02f);
  for (int i = 0; i < frames - 5; ++i) engine.frame(0.02f);
  EXPECT_FALSE(balance.resting());
  for (int i = 0; i < 10; ++i) engine.frame(0.02f);
  ASSERT_TRUE(balance.resting());
  for (int i = 0; i < 50; ++i) engine.frame(0.02f);
  EXPECT_TRUE(body.isSleeping()) << "a limb that gave up writes no spin, so Box2D lets it sleep";
  EXPECT_TRUE(balance.resting());
  body.wakeUp();
  engine.frame(0.02f);
  EXPECT_FALSE(balance.resting()) << "disturbed after sleeping, it tries again";
  EXPECT_FALSE(body.isSleeping());
}

}  // namespace
}  // namespace rd::test
