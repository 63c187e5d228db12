// Queries (point, circle, ray) with layers and triggers, and the radial force area.
#include <algorithm>

#include "physics_fixture.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/radial_force_area.h"

namespace rd::physics_test {
namespace {

// Places a fixed row of colliders along x and asks the physics world what a point, a circle or a
// ray meets there. The colliders get no rigid bodies, so their positions hold as constants for the
// expected results. Each test has its own fixture and engine, so a switch changed in one, such as
// whether queries hit triggers, does not reach the next. The force test turns the trigger into a
// force area and adds balls that can move.
class QueryTest : public PhysicsTest {
protected:
  void SetUp() override {
    // With no gravity, the balls of the force test move only when the area pushes them.
    physics.setGravity({0, 0});
    // Two overlapping boxes at x = 0 (the front one nearer the camera), one at x = 3 on layer 8,
    // and a trigger at x = 6.
    back = make("Back", {0.0f, 0.0f});
    back->addComponent<BoxCollider2D>()->setSize({2.0f, 2.0f});
    front = make("Front", {0.5f, 0.0f});
    // make() puts objects at z = 0, so the depth is set afterwards. The lower z is in front and
    // decides which box a point query returns.
    front->setPosition({0.5f, 0.0f, -1.0f});
    front->addComponent<BoxCollider2D>();
    far = make("Far", {3.0f, 0.0f});
    far->setLayer(8);
    far->addComponent<BoxCollider2D>();
    zone = make("Zone", {6.0f, 0.0f});
    zone->addComponent<CircleCollider2D>()->setTrigger(true);
  }
  // Sorted, so the overlap tests do not depend on the order in which colliders are found. The ray
  // test skips this, because there the order is what it checks.
  static std::vector<std::string> names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (const Collider2D* c : found) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  }
  Object *back = nullptr, *front = nullptr, *far = nullptr, *zone = nullptr;
};

TEST_F(QueryTest, PointQueriesHonourLayersTriggersAndDepth) {
  struct Case {
    Vec2 at;
    std::uint32_t mask;
    const char* expected;  // "" for nothing
  };
  // Clears bit 8 alone. Far is found with the default layers and missed with this mask, at the
  // same point.
  const std::uint32_t noLayer8 = kDefaultQueryLayers & ~(1u << 8);
  for (const Case& c : {Case{{0.5f, 0.0f}, kDefaultQueryLayers, "Front"}, Case{{-0.8f, 0.0f}, kDefaultQueryLayers, "Back"},
                        Case{{3.0f, 0.0f}, kDefaultQueryLayers, "Far"}, Case{{3.0f, 0.0f}, noLayer8, ""},
                        Case{{6.0f, 0.2f}, kDefaultQueryLayers, "Zone"}, Case{{9.0f, 0.0f}, kAllLayers, ""}}) {
    Collider2D* hit = physics.overlapPoint(c.at, c.mask);
    // A miss becomes an empty string, so hits and misses go through one comparison.
    EXPECT_EQ(hit ? hit->object().name() : std::string(), c.expected) << c.at.x << ", " << c.at.y;
  }
  EXPECT_EQ(names(physics.overlapPointAll({0.5f, 0.0f})), (std::vector<std::string>{"Back", "Front"}));
  // Comes last, since the Zone case above needs triggers to be found.
  physics.setQueriesHitTriggers(false);
  EXPECT_EQ(physics.overlapPoint({6.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, CircleAndRayQueries) {
  // The circle spans x from 1.4 to 2.6: past Back, which ends at 1, but reaching Far.
  EXPECT_EQ(names(physics.overlapCircleAll({2.0f, 0.0f}, 0.6f)), (std::vector<std::string>{"Far"}));
  EXPECT_EQ(names(physics.overlapCircleAll({1.2f, 0.0f}, 0.25f)), (std::vector<std::string>{"Back", "Front"}));
  EXPECT_EQ(names(physics.overlapCircleAll({4.6f, 0.0f}, 1.0f)), (std::vector<std::string>{"Zone"}));

  const RaycastHit2D hit = physics.raycast({-5.0f, 0.5f}, {1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->object().name(), "Back");
  // From x = -5 to Back's left side at -1. The normal points back against the ray.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // Every hit along the way, nearest first; a short ray stops before the far ones.
  std::vector<std::string> order;
  for (const RaycastHit2D& h : physics.raycastAll({-5.0f, 0.1f}, {1.0f, 0.0f}, 20.0f)) order.push_back(h.collider->object().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "Front", "Far", "Zone"}));
  // Three units end at x = -2, one short of Back.
  EXPECT_FALSE(physics.raycast({-5.0f, 0.5f}, {1.0f, 0.0f}, 3.0f));
  EXPECT_FALSE(physics.raycast({-5.0f, 0.0f}, {0.0f, 1.0f}));
  // Starting inside counts at distance 0; a ray of no length is a point query.
  EXPECT_EQ(physics.raycast({3.0f, 0.0f}, {1.0f, 0.0f}).distance, 0.0f);
  EXPECT_EQ(physics.raycast({0.5f, 0.0f}, {0.0f, 0.0f}).collider->object().name(), "Front");
}

TEST_F(QueryTest, RadialForceAreaPushesWhatIsInsideAway) {
  auto* area = zone->addComponent<RadialForceArea2D>();
  area->setForceMagnitude(50.0f);
  area->setFalloff(RadialForceArea2D::Falloff::Constant);
  zone->getComponent<CircleCollider2D>()->setRadius(2.0f);
  Object* left = ball("Left", {5.0f, 0.0f});
  Object* above = ball("Above", {6.0f, 1.0f});
  // The area reaches x = 8 and this ball's near side is at 8.75, so it is never touched and its
  // velocity can be compared with exactly zero.
  Object* outside = ball("Outside", {9.0f, 0.0f});
  run(0.1f);
  EXPECT_LT(body(left).velocity().x, -1.0f);
  EXPECT_GT(body(above).velocity().y, 1.0f);
  // The ball is straight above the centre, so a push directed away from it has no sideways part.
  EXPECT_NEAR(body(above).velocity().x, 0.0f, 1e-3f);
  EXPECT_EQ(body(outside).velocity(), Vec2(0.0f));
  area->setEnabled(false);
  // Read after switching off, so the later comparison covers only frames without the area. With no
  // gravity either, the ball should coast at this speed.
  const Vec2 v = body(left).velocity();
  run(0.1f);
  EXPECT_NEAR(body(left).velocity().x, v.x, 1e-4f) << "switched off, it pushes no more";
}

}  // namespace
}  // namespace rd::physics_test
