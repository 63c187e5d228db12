// Props and vehicles with health: the absolute thresholds at 80, 60 and 40 points shed a random
// loose part each, tested on every hit, and under 20 the object blows up.
#include <string>
#include <vector>

#include "ragdoll_fixture.h"
#include "game/damage.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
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

}  // namespace
}  // namespace rd::test
