// Limbs and the chest worn away hit by hit: the two layers' strengths and opacities, when the
// balance goes, when the part vanishes, extra health from the root, and what a contact does.
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "ragdoll_fixture.h"
#include "sandbox/manger.h"
#include "game/balance.h"
#include "sandbox/ragdoll/free_body_parts.h"
#include "sandbox/ragdoll/free_chest_part.h"

namespace rd::test {
namespace {

// A limb with its skin, its inner layer (first child) and a balance, under a root.
std::string limbScene(bool sandbox, const std::string& rootExtra = "", const std::string& limbExtra = "") {
  // rootExtra becomes the root's whole component list, so it is passed as a bare object. limbExtra
  // follows the IsFreeToPlay value and has to bring its own leading comma. Inner stays ahead of
  // Forearm because the inner layer is the limb's first child.
  return R"({"objects":[{"name":"Root","components":[)" + rootExtra + R"(],"children":[
    {"name":"Arm","components":[{"type":"SpriteRenderer"},{"type":"RigidBody2D"},{"type":"Balance"},
      {"type":"FreeBodyParts","IsFreeToPlay":)" + std::string(sandbox ? "true" : "false") + limbExtra + R"(}],
     "children":[{"name":"Inner","components":[{"type":"SpriteRenderer"}]},{"name":"Forearm"}]}]}]})";
}

// Rows add up: each one describes the same limb after one more hit, so they have to stand in hit
// order.
struct LimbAfterHit {
  int hit;
  float f, g;     // strengths after the hit
  bool balanced;  // the Balance is still on
  bool there;     // the limb is still active
};

class WearTest : public RagdollTest {
protected:
  FreeBodyParts& arm() { return component<FreeBodyParts>("/Root/Arm"); }
  float skinAlpha() { return component<SpriteRenderer>("/Root/Arm").color.a; }
  float innerAlpha() { return component<SpriteRenderer>("/Root/Arm/Inner").color.a; }
  bool balanced() { return component<Balance>("/Root/Arm").enabled(); }

  // Deals one Damage() per row and compares at once, so the limb must be untouched when the first
  // row runs. Strengths are compared signed but opacities bounded: a skin strength of -0.2 has to
  // show as alpha 0.
  void expectHits(const std::vector<LimbAfterHit>& table) {
    for (const LimbAfterHit& row : table) {
      arm().Damage();
      SCOPED_TRACE("hit " + std::to_string(row.hit));
      EXPECT_NEAR(arm().f, row.f, 1e-5f);
      EXPECT_NEAR(arm().g, row.g, 1e-5f);
      EXPECT_NEAR(skinAlpha(), std::max(row.f, 0.0f), 1e-5f);
      EXPECT_NEAR(innerAlpha(), std::clamp(row.g, 0.0f, 1.0f), 1e-5f);
      EXPECT_EQ(balanced(), row.balanced);
      EXPECT_EQ(at("/Root/Arm").activeSelf(), row.there);
    }
  }
};

// Each hit takes 0.2, and a layer counts as gone only once it is below zero, which costs six hits
// per layer. The inner layer is not touched until the skin is at -0.2. The balance holds at an
// inner strength of 0.6 and goes at 0.4.
TEST_F(WearTest, ASandboxLimbFadesOverSixHitsLosesItsBalanceOnTheNinthAndVanishesOnTheTwelfth) {
  build(limbScene(true));
  frames(1);
  expectHits({{1, 0.8f, 1, true, true},   {2, 0.6f, 1, true, true},    {3, 0.4f, 1, true, true},
              {4, 0.2f, 1, true, true},   {5, 0.0f, 1, true, true},    {6, -0.2f, 1, true, true},
              {7, -0.2f, 0.8f, true, true}, {8, -0.2f, 0.6f, true, true}, {9, -0.2f, 0.4f, false, true},
              {10, -0.2f, 0.2f, false, true}, {11, -0.2f, 0.0f, false, true}, {12, -0.2f, -0.2f, false, false}});
  EXPECT_FALSE(at("/Root/Arm/Forearm").activeInHierarchy()) << "what hangs on the limb goes with it";
  EXPECT_TRUE(at("/Root").activeSelf());
}

TEST_F(WearTest, TheFifthStepLeavesTheSkinAHairAboveZeroSoTheSixthIsTheOneThatStripsIt) {
  build(limbScene(true));
  frames(1);
  // Calls Damage() directly because the 1e-5 tolerance in expectHits would also accept exact zero
  // or a slightly negative strength. Rounding in the repeated steps of 0.2 leaves the tiny
  // positive rest checked here, and that rest is why a layer lasts six hits and not five.
  for (int i = 0; i < 5; ++i) arm().Damage();
  EXPECT_GT(arm().f, 0.0f);
  EXPECT_LT(arm().f, 1e-6f);
}

// Here the skin decides the balance: 0.6 keeps it and 0.4 drops it, on the third hit. A sandbox
// limb with the same skin strength stays balanced until its inner layer has sunk that far.
TEST_F(WearTest, OutsideTheSandboxALimbStumblesOnceItsSkinIsHalfGone) {
  build(limbScene(false));
  frames(1);
  expectHits({{1, 0.8f, 1, true, true}, {2, 0.6f, 1, true, true}, {3, 0.4f, 1, false, true}});
}

// h is added to the usual step of 0.2, so a hit costs 1.2 and takes a full layer from 1 to -0.2.
// What a hit has left over is not carried inward: the inner layer is still at 1 after the first
// hit.
TEST_F(WearTest, WithAHundredDamageTheFirstHitStripsTheSkinAndTheSecondTakesTheLimb) {
  build(limbScene(true, "", R"(,"h":1)"));
  frames(1);
  expectHits({{1, -0.2f, 1, true, true}, {2, -0.2f, -0.2f, false, false}});
}

// The division drops the remainder: 250 gives 2, 199 gives 1 and 99 gives 0. The last row shows
// that without ExtraHealth the root's 250 is ignored and both strengths stay at 1.
TEST_F(WearTest, ExtraHealthTakesBothStrengthsFromTheRootInWholeHundreds) {
  struct Row {
    int healthValue;
    bool extraHealth;
    float strength;
  };
  for (const Row& row : std::vector<Row>{{250, true, 2}, {99, true, 0}, {100, true, 1}, {199, true, 1},
                                         {0, true, 0}, {250, false, 1}}) {
    SCOPED_TRACE(row.healthValue);
    build(limbScene(true, R"({"type":"Damage","HealthValue":)" + std::to_string(row.healthValue) + "}",
                    std::string(R"(,"ExtraHealth":)") + (row.extraHealth ? "true" : "false")));
    frames(1);
    EXPECT_EQ(arm().f, row.strength);
    EXPECT_EQ(arm().g, row.strength);
    // Clears this row's root so that the path /Root/Arm can mean only the next row's limb.
    engine.scene().destroyImmediate(&at("/Root"));
  }
}

// A strength of 0 is not yet a lost layer. The first hit takes the skin from 0 to -0.2, and the
// second does the same to the inner layer, which ends the limb.
TEST_F(WearTest, StrengthZeroFromTheRootLosesTheSkinOnTheFirstHitAndTheLimbOnTheSecond) {
  build(limbScene(true, R"({"type":"Damage","HealthValue":99})", R"(,"ExtraHealth":true)"));
  frames(1);
  arm().Damage();
  EXPECT_NEAR(arm().f, -0.2f, 1e-6f);
  EXPECT_EQ(skinAlpha(), 0.0f);
  EXPECT_TRUE(at("/Root/Arm").activeSelf());
  arm().Damage();
  EXPECT_FALSE(at("/Root/Arm").activeSelf());
}

// The chest, its parent the ragdoll; `sandbox` adds the manager.
std::string chestScene(bool sandbox) {
  // The manager's text carries its own trailing comma, so leaving it out still gives a valid
  // object list.
  std::string manager = sandbox ? R"({"name":"Manager","components":[{"type":"Manger"}]},)" : "";
  return R"({"objects":[)" + manager + R"({"name":"Ragdoll","children":[
    {"name":"Chest","components":[{"type":"SpriteRenderer"},
      {"type":"FreeChestPart","Chest":["Ragdoll/Chest:SpriteRenderer"],"InerBody":["Ragdoll/Chest/Inner:SpriteRenderer"]}],
     "children":[{"name":"Inner","components":[{"type":"SpriteRenderer"}]}]}]}]})";
}

TEST_F(WearTest, TheTwelfthHitOnTheChestReleasesTheControlsAndEndsTheWholeRagdoll) {
  build(chestScene(true));
  frames(1);
  int released = 0;
  Manger::intence->ChangePlayer.addListener([&] { ++released; });
  auto& chest = component<FreeChestPart>("/Ragdoll/Chest");
  // The scene never sets FreeToPlay; the manager's presence turns it on.
  EXPECT_TRUE(chest.FreeToPlay);
  // Six hits strip the skin and five more bring the inner layer down to the rounding rest just
  // above zero, so the chest is one hit from its end.
  for (int hit = 1; hit <= 11; ++hit) chest.Damage();
  EXPECT_EQ(component<SpriteRenderer>("/Ragdoll/Chest").color.a, 0.0f);
  EXPECT_LT(component<SpriteRenderer>("/Ragdoll/Chest/Inner").color.a, 1e-6f);
  EXPECT_TRUE(at("/Ragdoll").activeSelf()) << "eleven hits leave the inner layer a hair above zero";
  EXPECT_EQ(released, 0);
  chest.Damage();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(at("/Ragdoll").activeSelf());
  // The parent is what gets switched off. The chest's own flag stays on, and it disappears only
  // through the ragdoll.
  EXPECT_TRUE(at("/Ragdoll/Chest").activeSelf());
}

// The same twelve hits are needed without a manager, but now the chest switches off its own object
// and the ragdoll around it stays.
TEST_F(WearTest, OutsideTheSandboxADeadChestTakesOnlyItself) {
  build(chestScene(false));
  frames(1);
  auto& chest = component<FreeChestPart>("/Ragdoll/Chest");
  for (int hit = 1; hit <= 12; ++hit) chest.Damage();
  EXPECT_FALSE(at("/Ragdoll/Chest").activeSelf());
  EXPECT_TRUE(at("/Ragdoll").activeSelf());
}

// A limb dropped onto a static block; what it lands on decides what the landing does.
class ContactTest : public RagdollTest {
protected:
  // The block's top lies at y 0 and the limb's underside starts at 0.3 - 0.25 = 0.05, so the limb
  // falls a short way and lands flat. blockExtra follows the block's collider and needs a leading
  // comma.
  void drop(const std::string& blockTag, const std::string& blockExtra) {
    build(R"({"objects":[
      {"name":"Manager","components":[{"type":"Manger","Blood":"blood"}]},
      {"name":"Block","tag":")" + blockTag + R"(","position":[0,-0.5],
       "components":[{"type":"BoxCollider2D","size":[4,1]})" + blockExtra + R"(]},
      {"name":"Ragdoll","children":[{"name":"Arm","position":[0,0.3],
        "components":[{"type":"SpriteRenderer"},{"type":"RigidBody2D"},{"type":"BoxCollider2D","size":[1,0.5]},
                      {"type":"FreeBodyParts"}],
        "children":[{"name":"Inner","components":[{"type":"SpriteRenderer"}]}]}]}]})");
    run(0.5f);
  }
  int bloodCount() {
    int n = 0;
    engine.scene().forEachObject([&](Object& o) { n += o.name() == "Blood"; });
    return n;
  }
  FreeBodyParts& arm() { return component<FreeBodyParts>("/Ragdoll/Arm"); }
};

// The marker's 150 counts as one whole hundred, so h becomes 1 and the landing costs 1.2, taking
// the skin from 1 to -0.2. Both contact points bleed, yet the strength falls only once.
TEST_F(ContactTest, AnEnemyHitBleedsAtEveryContactPointAndTakesTheMarkersHundreds) {
  drop("Enemy", R"(,{"type":"Damage","DamgeValue":150})");
  EXPECT_EQ(bloodCount(), 2) << "a box landing flat touches at two points";
  engine.scene().forEachObject([](Object& o) {
    if (o.name() != "Blood") return;
    // Blood has to appear at the contact height, the block's top at y 0, and not at the limb's
    // centre.
    EXPECT_NEAR(o.position().y, 0.0f, 0.02f);
    EXPECT_EQ(o.position().z, 0.0f);
  });
  EXPECT_EQ(arm().h, 1.0f);
  EXPECT_NEAR(arm().f, -0.2f, 1e-5f) << "one hit of 150: 0.2 plus 1";
  EXPECT_TRUE(arm().IsFreeToPlay) << "the manager makes it a sandbox limb";
}

// The tag alone brings the blood and the basic step of 0.2; the marker only adds to h, which stays
// 0 here.
TEST_F(ContactTest, AnEnemyWithoutAMarkerStillCostsOneStep) {
  drop("Enemy", "");
  EXPECT_EQ(bloodCount(), 2);
  EXPECT_EQ(arm().h, 0.0f);
  EXPECT_NEAR(arm().f, 0.8f, 1e-5f);
}

// Carries the same 150 marker as the enemy block, so the tag is the only difference and has to be
// what prevents the harm.
TEST_F(ContactTest, AnythingElseNeitherBleedsNorHurts) {
  drop("Concrete", R"(,{"type":"Damage","DamgeValue":150})");
  EXPECT_EQ(bloodCount(), 0);
  EXPECT_EQ(arm().f, 1.0f);
}

}  // namespace
}  // namespace rd::test
