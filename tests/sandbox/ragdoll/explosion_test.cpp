// A blast knocks balancing limbs over for 3 seconds and flings them away from itself.
#include <vector>

#include <glm/geometric.hpp>

#include "platform/physics/rigid_body.h"
#include "ragdoll_fixture.h"
#include "game/balance.h"
#include "sandbox/ragdoll/bomb.h"
#include "sandbox/ragdoll/explosion_impect.h"

namespace rd::test {
namespace {

TEST(ExplosionPush, AwayFromTheBlastOnEitherSideScaledBySpeed) {
  struct Row {
    Vec2 blast, limb;
    Vec2 push;   // speed 100
    Vec2 force;  // the direction as seen from the blast's right-hand side
  };
  const float s = 100 / std::sqrt(2.0f);
  for (const Row& r : std::vector<Row>{
           {{10, 0}, {12, 0}, {100, 0}, {1, 0}},     // side +1
           {{10, 0}, {8, 0}, {-100, 0}, {1, 0}},     // side -1: still away
           {{10, 0}, {12, 2}, {s, s}, {0.7071f, 0.7071f}},
           {{10, 0}, {8, 2}, {-s, s}, {0.7071f, -0.7071f}},
           {{10, 0}, {10, 3}, {0, 100}, {0, 1}},    // straight above: side +1
           {{10, 0}, {10, 0}, {0, 100}, {0, 1}},    // at the blast itself: up
       }) {
    ExplosionImpect blast;
    blast.speed = 100;
    Vec2 push = blast.pushFor(r.blast, r.limb);
    EXPECT_NEAR(push.x, r.push.x, 1e-3f);
    EXPECT_NEAR(push.y, r.push.y, 1e-3f);
    EXPECT_NEAR(blast.Force.x, r.force.x, 1e-3f);
    EXPECT_NEAR(blast.Force.y, r.force.y, 1e-3f);
  }
}

class ExplosionTest : public RagdollTest {
protected:
  // Two balancing limbs either side of x = 10 and a blast appearing between them.
  void scene() {
    noGravity();
    build(R"({"objects":[
      {"name":"Right","position":[11,0],"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},{"type":"Balance"}]},
      {"name":"Left","position":[9,0],"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},{"type":"Balance"}]},
      {"name":"Crate","position":[10,1.5],"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"}]},
      {"name":"Bomb","position":[10,0],"components":[{"type":"Bomb","FX":"blast_push"}]}]})");
    frames(1);
  }
  bool balanced(const char* path) { return component<Balance>(path).enabled(); }
};

TEST_F(ExplosionTest, NearbyLimbsLoseTheirBalanceForThreeSecondsAndFlyApart) {
  scene();
  component<Bomb>("/Bomb").BlastFX();
  ASSERT_NE(engine.scene().find("/Blast"), nullptr);
  EXPECT_EQ(at("/Blast").position2D(), Vec2(10, 0));
  frames(2);
  EXPECT_FALSE(balanced("/Right"));
  EXPECT_FALSE(balanced("/Left"));
  EXPECT_GT(component<RigidBody2D>("/Right").velocity().x, 0.0f);
  EXPECT_LT(component<RigidBody2D>("/Left").velocity().x, 0.0f);
  run(2.9f);
  EXPECT_FALSE(balanced("/Right"));
  run(0.2f);
  EXPECT_TRUE(balanced("/Right"));
  EXPECT_TRUE(balanced("/Left"));
}

TEST_F(ExplosionTest, ABlastRemovedTooSoonLeavesTheLimbsOffBalance) {
  scene();
  component<Bomb>("/Bomb").BlastFX();
  frames(2);
  at("/Blast").setActive(false);
  run(4);
  EXPECT_FALSE(balanced("/Right"));
}

}  // namespace
}  // namespace rd::test
