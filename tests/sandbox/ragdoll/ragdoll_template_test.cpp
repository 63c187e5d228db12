// The sandbox ragdoll as the game spawns it (templates/sandbox/ragdoll/ragdoll.json) on flat
// ground: it stands, walks both ways, jumps, falls when its balance goes and gets up again, stays
// calm in a pile of ten, and wears away limb by limb.
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "ragdoll_fixture.h"
#include "sandbox/manger.h"
#include "game/balance.h"
#include "sandbox/ragdoll/bomb.h"
#include "sandbox/ragdoll/free_body_parts.h"
#include "sandbox/ragdoll/free_chest_part.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"

namespace rd::test {
namespace {

// Each test builds its world from text, spawns the template, lets simulated time pass and then
// reads positions, angles and speeds back from the bodies. In the tests on the ground, ground()
// must run first, since it sets up the physics and gives the ragdolls the names R0, R1 and so on,
// by which the helpers find them. Balance components, the walk controller and damage calls are the
// levers the tests pull in between. The stump test builds a weightless world of its own, and the
// player skins are checked without running a frame.
constexpr const char* kRagdoll = "sandbox/ragdoll/ragdoll";

class RagdollTemplateTest : public GameAssetsTest {
protected:
  // The sandbox's world (its gravity, no continuous collision, its ground's friction) with the
  // ground's top at y = 0, the manager, and `count` ragdolls spawned at (x, 1.5).
  void ground(int count = 1, float x = 0) {
    // The physics settings come before the build, so no object ever steps under other ones.
    Physics2D::of(engine).setGravity({0, -20});
    Physics2D::of(engine).setContinuous(false);
    // The box is 1 high and centred at y = -0.5, which puts its top at 0; 200 wide, it reaches 100
    // units either way, far beyond any walk here.
    build(R"({"objects":[{"name":"Manager","components":[{"type":"Manger"}]},
      {"name":"Ground","position":[0,-0.5],"components":[{"type":"BoxCollider2D","size":[200,1],"friction":0.8}]}]})");
    // All of them start at the very same point, so with more than one the parts overlap and the
    // solver has to push them apart.
    for (int i = 0; i < count; ++i) {
      Object* r = engine.instantiate(kRagdoll, Vec3(x, 1.5f, 10), Quat(1, 0, 0, 0));
      ASSERT_NE(r, nullptr);
      // Instances of one template would share a name; the index makes each reachable by path.
      r->setName("R" + std::to_string(i));
    }
  }
  RigidBody2D& body(const std::string& path) { return component<RigidBody2D>("/" + path); }
  Vec2 chest(int i = 0) { return body("R" + std::to_string(i) + "/Chest").position(); }
  // The chest's lean from upright, degrees either way.
  float lean(int i = 0) {
    // Whole turns are dropped first, then the rest is brought into -180 to 180: 350 becomes -10
    // and gives 10, while -725 becomes -5 and gives 5.
    float a = std::fmod(body("R" + std::to_string(i) + "/Chest").rotation(), 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return std::fabs(a);
  }
  MovementStick& walk(int i = 0) { return component<MovementStick>("/R" + std::to_string(i)); }
  // The fastest any part of any ragdoll moves, units per second.
  float fastest() {
    float v = 0;
    // The search covers the whole scene, not one ragdoll; the ground has no rigid body and does
    // not count.
    for (auto* b : engine.scene().findObjectsOfType<RigidBody2D>()) v = std::max(v, glm::length(b->velocity()));
    return v;
  }
  // Switches every Balance under the ragdoll together, so that no single limb goes on holding its
  // angle.
  void setBalance(int i, bool on) {
    for (auto* b : at("/R" + std::to_string(i)).getComponentsInChildren<Balance>(true)) b->setEnabled(on);
  }
};

TEST_F(RagdollTemplateTest, ItStandsUpright) {
  ground();
  run(6);
  EXPECT_LT(lean(), 5.0f);
  EXPECT_GT(chest().y, 1.4f) << "the chest stands at its height, not crouched";
  EXPECT_GT(at("/R0/Head").position().y, chest().y + 0.8f);
  EXPECT_LT(fastest(), 0.3f) << "and stands still";
  EXPECT_NEAR(chest().x, 0.0f, 0.3f);
}

TEST_F(RagdollTemplateTest, ItWalksBothWaysAndKeepsUpright) {
  ground();
  run(1);
  // The controller is off after spawning, so the test enables it directly instead of tapping the
  // ragdoll.
  walk().setEnabled(true);
  walk().Right();
  run(3);
  // The way back is measured from here, not from the origin: had it reached x = 5, it would have
  // to end below 2.
  const float right = chest().x;
  EXPECT_GT(right, 3.0f);
  EXPECT_LT(lean(), 20.0f);
  walk().Left();
  run(4);
  EXPECT_LT(chest().x, right - 3.0f);
  EXPECT_LT(lean(), 20.0f);
  // While walking a lean of up to 20 degrees is accepted; the strict 5 degrees apply only after
  // the direction is released.
  walk().ButtonExit();
  run(3);
  EXPECT_LT(lean(), 5.0f);
}

TEST_F(RagdollTemplateTest, ItJumpsAndLandsOnItsFeet) {
  ground();
  run(2);
  // The height is measured rather than assumed, so the jump and the landing are judged against
  // this ragdoll's own stance.
  const float standing = chest().y;
  walk().setEnabled(true);
  walk().Jump();
  float highest = standing;
  // Sixty frames of 1/60 s make one second, sampled every frame because the peak would be missed
  // by looking only at the end.
  for (int f = 0; f < 60; ++f) {
    frames(1);
    highest = std::max(highest, chest().y);
  }
  EXPECT_GT(highest, standing + 0.5f);
  run(3);
  EXPECT_NEAR(chest().y, standing, 0.15f);
  EXPECT_LT(lean(), 5.0f);
}

TEST_F(RagdollTemplateTest, WithoutItsBalanceItFallsAndWithItBackItGetsUp) {
  ground();
  run(2);
  setBalance(0, false);
  // Losing balance need not tip a body that is exactly upright; the sideways impulse makes the
  // fall certain in direction.
  body("R0/Chest").addForce({600, 0}, RigidBody2D::ForceMode::Impulse);
  run(3);
  EXPECT_GT(lean(), 45.0f);
  EXPECT_LT(chest().y, 1.0f) << "down on the ground";
  setBalance(0, true);
  run(4);
  EXPECT_LT(lean(), 10.0f);
  EXPECT_GT(chest().y, 1.4f);
}

// A head falling from standing height reaches about 7 units a second; a flung limb goes 40 and more.
constexpr float kNoFling = 10.0f;

TEST_F(RagdollTemplateTest, TenSpawnedAtOnePointPushApartAndSettleCalmly) {
  ground(10);
  float wildest = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    frames(1);
    // The first two seconds are left out, since overlapping parts must move quickly to separate;
    // only later speeds count.
    if (f > 60 * 2) wildest = std::max(wildest, fastest());
  }
  EXPECT_LT(wildest, kNoFling) << "no part is flung about once the pile has sorted itself out";
  EXPECT_LT(fastest(), 0.5f) << "at rest";
  // Bounds for each ragdoll: none pushed down through the ground, none thrown far from the spawn
  // point.
  for (int i = 0; i < 10; ++i) {
    EXPECT_GT(chest(i).y, 0.0f) << i;
    EXPECT_LT(std::fabs(chest(i).x), 15.0f) << i;
  }
}

TEST_F(RagdollTemplateTest, APileThatLosesItsBalanceCollapsesWithoutFlingingAnyone) {
  // Balancing holds every limb's angle against its joints and its neighbours; none of that holding
  // may come back as spin once the balance goes, as it does when a blast knocks the pile over.
  ground(10);
  run(5);
  for (int i = 0; i < 10; ++i) setBalance(i, false);
  // No settling time is allowed here, unlike in the test before: stored spin would show in the
  // very first frames after the switch.
  float wildest = 0;
  for (int f = 0; f < 60 * 2; ++f) {
    frames(1);
    wildest = std::max(wildest, fastest());
  }
  EXPECT_LT(wildest, kNoFling);
}

TEST_F(RagdollTemplateTest, TheGamesBombKnocksItOverAndItGetsUpAgain) {
  // The blast's flash is over long before the three seconds are; the knock must outlive it.
  ground();
  run(2);
  Object* bomb = engine.instantiate("sandbox/bomb", Vec3(1.5f, 0.4f, 10), Quat(1, 0, 0, 0));
  ASSERT_NE(bomb, nullptr);
  bomb->getComponent<Bomb>()->BlastFX();
  run(1);
  // One second on, the chest's balance must still be off; otherwise the ragdoll would right itself
  // before it had properly fallen.
  EXPECT_FALSE(component<Balance>("/R0/Chest").enabled());
  EXPECT_GT(lean(), 30.0f);
  run(5);
  // Every Balance is checked, because a single limb left off could hide behind an upright chest.
  for (auto* b : at("/R0").getComponentsInChildren<Balance>(true)) EXPECT_TRUE(b->enabled()) << b->object().path();
  EXPECT_LT(lean(), 10.0f);
}

TEST_F(RagdollTemplateTest, ItNeverCollidesWithItself) {
  ground();
  frames(1);
  const auto colliders = at("/R0").getComponentsInChildren<Collider2D>(true);
  // The lower bound keeps the pair loop from passing on an empty list; twelve colliders already
  // give 12 * 11 / 2 = 66 pairs.
  ASSERT_GE(colliders.size(), 12u);
  Physics2D& physics = Physics2D::of(engine);
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      EXPECT_TRUE(physics.isIgnoringCollision(*colliders[i], *colliders[j]))
          << colliders[i]->object().path() << " and " << colliders[j]->object().path();
}

TEST_F(RagdollTemplateTest, TheCameraFollowsTheChestAndTheArrowWaitsForATap) {
  ground();
  frames(1);
  // The chest is checked by its place, second among the root's children, so reordering the
  // template fails here even if the names stay.
  EXPECT_EQ(at("/R0").child(1)->name(), "Chest");
  EXPECT_FALSE(walk().enabled());
  EXPECT_FALSE(at("/R0/Chest/Arrow").activeSelf());
}

TEST_F(RagdollTemplateTest, EveryPartHasItsInnerLayerFirstAndTheDresserReachesAllTwelve) {
  ground();
  frames(1);
  for (auto* part : at("/R0").getComponentsInChildren<FreeBodyParts>(true)) {
    Object* inner = part->object().child(0);
    ASSERT_NE(inner, nullptr) << part->object().path();
    EXPECT_EQ(inner->name(), "Inner") << part->object().path();
    EXPECT_NE(inner->getComponent<SpriteRenderer>(), nullptr);
  }
  // Eleven, not twelve: the chest takes its hits through a FreeChestPart.
  EXPECT_EQ(at("/R0").getComponentsInChildren<FreeBodyParts>(true).size(), 11u);
  auto& dresser = component<ReggdolFreetoPlay>("/R0");
  for (auto* r : {&dresser.Head, &dresser.Chest, &dresser.Stomch, &dresser.Hips, &dresser.Leg, &dresser.Foot,
                  &dresser.Hand, &dresser.Elbow, &dresser.Hand1, &dresser.Elbow1, &dresser.Leg1, &dresser.Foot1})
    EXPECT_TRUE(*r);
}

TEST_F(RagdollTemplateTest, TwelveHitsTakeAnArmAndTheForearmWithItWhileTheRagdollStands) {
  ground();
  run(1);
  auto& arm = component<FreeBodyParts>("/R0/Hand");
  // Eleven hits must leave the arm on, so the next one pins the limit at exactly twelve.
  for (int hit = 1; hit <= 11; ++hit) arm.Damage();
  EXPECT_TRUE(at("/R0/Hand").activeSelf());
  arm.Damage();
  EXPECT_FALSE(at("/R0/Hand").activeSelf());
  // The forearm is a child of the arm and goes with it, hence the check on the hierarchy rather
  // than on its own flag.
  EXPECT_FALSE(at("/R0/Hand/Elbow").activeInHierarchy());
  run(2);
  EXPECT_LT(lean(), 10.0f);
}

TEST_F(RagdollTemplateTest, TwelveHitsOnTheChestEndTheRagdoll) {
  ground();
  run(1);
  auto& chestPart = component<FreeChestPart>("/R0/Chest");
  for (int hit = 1; hit <= 12; ++hit) chestPart.Damage();
  // The chest's last hit switches off the root, and with it all the limbs, not just the chest.
  EXPECT_FALSE(at("/R0").activeSelf());
}

TEST_F(RagdollTemplateTest, ThePlayerSkinsAreTheSandboxRagdollDressedOnceAndForAll) {
  struct Row {
    const char* name;
    const char* skin;
  };
  for (const Row& r : std::vector<Row>{{"player_hero", "player"}, {"player_ninja", "ninja"}, {"player_robot", "robot"}}) {
    // No frame runs before the checks, so the sprites have to be in place as soon as the instance
    // exists.
    Object* hero = engine.instantiate(std::string("sandbox/ragdoll/") + r.name, Vec3(0.0f), Quat(1, 0, 0, 0));
    ASSERT_NE(hero, nullptr) << r.name;
    const std::string prefix = std::string("sprites/skins/") + r.skin + "/";
    EXPECT_EQ(hero->find("Head")->getComponent<SpriteRenderer>()->sprite->name(), prefix + "head.svg");
    EXPECT_EQ(hero->find("Leg1/Foot1")->getComponent<SpriteRenderer>()->sprite->name(), prefix + "foot.svg");
    EXPECT_EQ(hero->find("Hand/Elbow")->getComponent<SpriteRenderer>()->sprite->name(), prefix + "elbow.svg");
    EXPECT_NE(hero->getComponent<MovementStick>(), nullptr);
    engine.scene().destroyImmediate(hero);
  }
}

}  // namespace
}  // namespace rd::test

#include "platform/physics/joint.h"

namespace rd::test {
namespace {

// Every limb of the game's ragdoll, the head (a torn neck) included, leaves a stump where it hung.
TEST_F(RagdollTemplateTest, EveryLimbWornOffLeavesAStumpOnThePartItHungFrom) {
  struct Limb {
    const char* limb;
    const char* from;
  };
  // Limb paths are relative to the ragdoll's root; the second name is the part that must carry the
  // stump.
  const Limb limbs[] = {{"Head", "Chest"},      {"Hand", "Chest"}, {"Hand1", "Chest"}, {"Hand/Elbow", "Hand"},
                        {"Hand1/Elbow1", "Hand1"}, {"Leg", "Hips"},  {"Leg1", "Hips"},   {"Leg/Foot", "Leg"},
                        {"Leg1/Foot1", "Leg1"}};
  noGravity();
  build(R"({"objects":[{"name":"Manager","components":[{"type":"Manger","Stump":"sandbox/effects/stump"}]}]})");
  for (const Limb& l : limbs) {
    SCOPED_TRACE(l.limb);
    // A fresh ragdoll for each limb, because a lost arm or leg takes its lower half along.
    Object* ragdoll = engine.instantiate(kRagdoll, Vec3(0, 1.5f, 10), Quat(1, 0, 0, 0));
    ASSERT_NE(ragdoll, nullptr);
    frames(1);
    Object* limb = ragdoll->find(l.limb);
    Object* from = ragdoll->find(l.from);
    ASSERT_NE(limb, nullptr);
    ASSERT_NE(from, nullptr);
    const auto* joint = limb->getComponent<Joint2D>();
    ASSERT_NE(joint, nullptr);
    // The hinge is turned into world coordinates before the hits, while the limb is still in
    // place, to be compared with the stump afterwards.
    const Vec3 hinge = limb->transformPoint(Vec3(joint->anchor(), 0.0f));
    for (int hit = 0; hit < 12; ++hit) limb->getComponent<FreeBodyParts>()->Damage();
    EXPECT_FALSE(limb->activeSelf());
    Object* stump = from->findChild("Stump");
    ASSERT_NE(stump, nullptr);
    EXPECT_TRUE(stump->activeInHierarchy());
    EXPECT_LT(glm::length(Vec2(stump->position()) - Vec2(hinge)), 0.01f) << "at the joint";
    engine.scene().destroy(ragdoll);
    frames(1);
  }
}

}  // namespace
}  // namespace rd::test
