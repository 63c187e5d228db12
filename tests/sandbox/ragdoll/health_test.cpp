// Props and vehicles with health: the absolute thresholds at 80, 60 and 40 points shed a random
// loose part each, tested on every hit, and under 20 the object blows up.
#include <string>
#include <vector>

#include "ragdoll_fixture.h"
#include "game/damage.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/bar_renderer.h"
#include "sandbox/ragdoll/health.h"

namespace rd::test {
namespace {

class HealthTest : public RagdollTest {
protected:
  // A prop with `children` children (0 and 1 are its frame) and a hitter with `damage`.
  void prop(int children, bool blast = true) {
    std::string kids;
    for (int i = 0; i < children; ++i) kids += std::string(i ? "," : "") + R"({"name":"Part )" + std::to_string(i) + "\"}";
    build(R"({"objects":[{"name":"Manager","components":[{"type":"Manger","Sparks":"sparks","BlastFX":"blast"}]},
      {"name":"Prop","position":[3,4],"components":[{"type":"Health","TotalHealth":100,"isBlast":)" +
          std::string(blast ? "true" : "false") + R"(}],"children":[)" + kids + R"(]},
      {"name":"Saw","components":[{"type":"Damage"}]}]})");
    frames(1);
  }
  void hit(int points) {
    auto& marker = component<Damage>("/Saw");
    marker.DamgeValue = points;
    component<Health>("/Prop").Damage(marker);
  }
  int shed() {
    int n = 0;
    for (Object* root : engine.scene().roots()) n += root->name().rfind("Part ", 0) == 0;
    return n;
  }
  int named(const std::string& name) {
    int n = 0;
    engine.scene().forEachObject([&](Object& o) { n += o.name() == name; });
    return n;
  }
};

TEST_F(HealthTest, OneBigHitShedsAPartForEveryThresholdItCrossesAndTheNextSmallOneBlowsItUp) {
  struct Row {
    int points;
    float left;
    int shedSoFar;
    bool there;
  };
  prop(9);
  for (const Row& row : std::vector<Row>{{75, 25, 3, true}, {10, 15, 6, false}}) {
    SCOPED_TRACE(row.points);
    hit(row.points);
    EXPECT_EQ(component<Health>("/Prop").HealthPoin, row.left);
    EXPECT_EQ(shed(), row.shedSoFar);
    EXPECT_EQ(at("/Prop").activeSelf(), row.there);
  }
  EXPECT_EQ(at("/Prop").childCount(), 3);
  EXPECT_EQ(at("/Prop").child(0)->name(), "Part 0") << "children 0 and 1 are never shed";
  EXPECT_EQ(at("/Prop").child(1)->name(), "Part 1");
  EXPECT_EQ(named("Blast"), 1);
}

TEST_F(HealthTest, TheThresholdsAreAbsolutePoints) {
  struct Row {
    int points;
    int shedSoFar;
  };
  prop(9);
  // Every hit tests every threshold: 80 and below sheds one, under 60 another, under 40 a third; 60
  // and 40 themselves are not under. Seven loose parts: the last hit finds only one left.
  for (const Row& row : std::vector<Row>{{19, 0}, {1, 1}, {20, 2}, {1, 4}, {19, 6}, {1, 7}}) {
    hit(row.points);
    EXPECT_EQ(shed(), row.shedSoFar) << "after " << row.points;
  }
  EXPECT_TRUE(at("/Prop").activeSelf());
}

TEST_F(HealthTest, AShedPartFlies) {
  prop(3);
  hit(21);
  ASSERT_EQ(shed(), 1);
  Object* part = engine.scene().find("/Part 2");
  ASSERT_NE(part, nullptr);
  EXPECT_NE(part->getComponent<RigidBody2D>(), nullptr);
  EXPECT_NE(part->getComponent<PolygonCollider2D>(), nullptr);
  EXPECT_EQ(part->position2D(), Vec2(3, 4)) << "it leaves from where it was";
}

TEST_F(HealthTest, WithOnlyItsFrameLeftAPropShedsNothingButStillBlowsUp) {
  prop(2, false);
  hit(85);
  EXPECT_EQ(shed(), 0);
  EXPECT_EQ(at("/Prop").childCount(), 2);
  EXPECT_FALSE(at("/Prop").activeSelf());
  EXPECT_EQ(named("Blast"), 0) << "without isBlast it just goes";
}

// The bar over a prop: hidden while whole, fading in after the first hit, following what is left.
TEST_F(HealthTest, TheBarShowsOnceThePropIsHurtAndFollowsWhatIsLeft) {
  prop(9);
  const BarRenderer* bar = component<Health>("/Prop").Bar.get();
  ASSERT_NE(bar, nullptr) << "added on the first frame";
  EXPECT_EQ(bar->opacity(), 0) << "a whole prop shows no bar";
  hit(10);
  EXPECT_FLOAT_EQ(bar->fill(), 0.9f);
  EXPECT_LT(bar->opacity(), 0.5f) << "it fades in";
  run(bar->fadeSeconds);
  EXPECT_FLOAT_EQ(bar->opacity(), 1);
  hit(40);
  EXPECT_FLOAT_EQ(bar->fill(), 0.5f);
  EXPECT_FLOAT_EQ(bar->opacity(), 1) << "a later hit does not fade it again";
  EXPECT_GT(bar->offset.y, 0) << "above the prop";
}

// Several contacts of one step can each take a prop under 20 points: it still blows up once.
TEST_F(HealthTest, APropBlowsUpOnceHoweverManyHitsTakeItUnder) {
  prop(9);
  hit(85);
  hit(10);
  component<Health>("/Prop").Blast();
  EXPECT_EQ(component<Health>("/Prop").HealthPoin, 15) << "a hit after the blow-up takes nothing";
  EXPECT_EQ(named("Blast"), 1);
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

using CatalogueHealthTest = GameAssetsTest;

// Every breakable prop of the catalogues, and the shop goods built on them.
TEST_F(CatalogueHealthTest, EveryBreakablePropShedsItsPiecesUnderHitsAndThenBreaks) {
  build(R"({"objects":[{"name":"Saw","components":[{"type":"Damage","DamgeValue":25}]}]})");
  const ::rd::Damage& saw = component<::rd::Damage>("/Saw");
  for (const char* name : {"props/crate", "props/barrel", "props/chair", "props/table", "props/plank",
                           "props/wall_piece", "shop/big_crate", "shop/bench", "shop/heavy_barrel"}) {
    Object* prop = engine.instantiate(std::string("sandbox/") + name, Vec3(0, 0, 10), Quat(1, 0, 0, 0));
    ASSERT_NE(prop, nullptr) << name;
    auto* health = prop->getComponent<Health>();
    ASSERT_NE(health, nullptr) << name;
    const int pieces = prop->childCount() - 2;
    EXPECT_GE(pieces, 3) << name;
    frames(1);
    for (int i = 0; i < 3; ++i) health->Damage(saw);  // 25 points left: every part threshold crossed
    EXPECT_EQ(prop->childCount(), 2) << name << ": all pieces came off";
    EXPECT_TRUE(prop->activeSelf()) << name;
    health->Damage(saw);
    EXPECT_FALSE(prop->activeSelf()) << name << " breaks below 20 points";
    for (Object* root : engine.scene().roots())
      if (root->name().rfind("Piece ", 0) == 0) engine.scene().destroy(root);
    engine.scene().destroy(prop);
    frames(1);
  }
}

}  // namespace
}  // namespace rd::test

#include "platform/core/engine.h"
#include "sandbox/vehicles/car_damge.h"

namespace rd::test {
namespace {

// Every vehicle of the catalogues: Health on the body beside CarDamge, at least two parts to shed.
TEST_F(CatalogueHealthTest, EveryVehicleShedsItsPartsUnderHitsAndThenBlowsUp) {
  build(R"({"objects":[{"name":"Saw","components":[{"type":"Damage","DamgeValue":25}]}]})");
  const ::rd::Damage& saw = component<::rd::Damage>("/Saw");
  for (const char* name : {"vehicles/car1", "vehicles/car2", "vehicles/tank", "shop/monster_truck", "shop/desert_tank"}) {
    SCOPED_TRACE(name);
    Object* vehicle = engine.instantiate(std::string("sandbox/") + name, Vec3(0, 0, 10), Quat(1, 0, 0, 0));
    ASSERT_NE(vehicle, nullptr);
    Object* body = vehicle->findChild("Body");
    ASSERT_NE(body, nullptr);
    auto* health = body->getComponent<Health>();
    ASSERT_NE(health, nullptr);
    ASSERT_NE(body->getComponent<CarDamge>(), nullptr);
    EXPECT_GE(body->childCount() - 2, 2);
    frames(1);
    for (int i = 0; i < 3; ++i) health->Damage(saw);
    EXPECT_EQ(body->childCount(), 2) << "all parts came off";
    EXPECT_TRUE(vehicle->activeSelf());
    health->Damage(saw);
    EXPECT_FALSE(vehicle->activeSelf()) << "the whole vehicle blows up below 20 points";
    engine.scene().destroy(vehicle);
    frames(1);
  }
}

// The explosive props leave a blast that pushes and hurts: its ring is an "Enemy" with damage.
TEST_F(CatalogueHealthTest, ExplosivePropsBlowUpIntoABlastThatHurts) {
  build(R"({"objects":[{"name":"Manager","components":[{"type":"Manger","BlastFX":"sandbox/effects/blast"}]},
    {"name":"Saw","components":[{"type":"Damage","DamgeValue":90}]}]})");
  const ::rd::Damage& saw = component<::rd::Damage>("/Saw");
  for (const char* name : {"props/barrel", "shop/heavy_barrel", "shop/tnt"}) {
    SCOPED_TRACE(name);
    Object* prop = engine.instantiate(std::string("sandbox/") + name, Vec3(0, 0, 10), Quat(1, 0, 0, 0));
    ASSERT_NE(prop, nullptr);
    frames(1);
    ASSERT_NE(prop->getComponent<Health>(), nullptr);
    prop->getComponent<Health>()->Damage(saw);
    EXPECT_FALSE(prop->activeSelf());
    Object* ring = engine.scene().find("/Blast/Knock/Ring");
    ASSERT_NE(ring, nullptr) << "the blast is where the prop was";
    EXPECT_TRUE(ring->compareTag("Enemy"));
    ASSERT_NE(ring->getComponent<::rd::Damage>(), nullptr);
    EXPECT_GT(ring->getComponent<::rd::Damage>()->DamgeValue, 50) << "enough to fracture a piece of the house";
    engine.scene().destroy(prop);
    engine.scene().destroy(ring->parent()->parent());
    frames(1);
  }
}

}  // namespace
}  // namespace rd::test
