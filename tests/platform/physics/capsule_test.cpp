// Single-shape capsules are one rounded polygon: what touches them, the mass, taps and rays all see
// round ends.
#include <cmath>
#include <string>

#include "physics_fixture.h"
#include "platform/core/object.h"
#include "platform/physics/capsule_collider.h"

namespace rd::physics_test {
namespace {

class CapsuleTest : public PhysicsTest {
protected:
  // A capsule 1 unit long and 2 * radius wide, standing on the origin.
  Object* capsule(float radius = 0.1f) {
    Object* o = make("Capsule", {0.0f, 0.0f});
    o->addComponent<RigidBody2D>()->setUseAutoMass(true);
    auto* c = o->addComponent<CapsuleCollider2D>();
    c->setSize({2.0f * radius, 1.0f});
    c->setSingleShape(true);
    return o;
  }
};

TEST_F(CapsuleTest, OneShapeWhoseMassTapsAndRaysHaveRoundEnds) {
  physics.setGravity({0, 0});
  Object* o = capsule(0.1f);
  const auto* collider = o->getComponent<CapsuleCollider2D>();
  EXPECT_EQ(collider->fixtures().size(), 1u);

  // A true capsule of density 1: a 0.8 x 0.2 box and a circle of radius 0.1 split over its ends.
  const float box = 0.16f, circle = 3.14159265f * 0.01f;
  const float lever = 0.4f / (3.0f * 3.14159265f);
  const float inertia = box * (0.04f + 0.64f) / 12.0f + circle * (0.005f + 0.16f + 2.0f * 0.4f * lever);
  // Its corners stand out a little from round ends; without the rounding both would be far less.
  EXPECT_NEAR(body(o).mass(), box + circle, 0.04f * (box + circle));
  EXPECT_NEAR(body(o).inertia(), inertia, 0.08f * inertia);

  struct Point {
    Vec2 at;
    bool inside;
  };
  for (const Point& p : {Point{{0.0f, 0.49f}, true}, Point{{0.095f, 0.0f}, true}, Point{{0.08f, -0.3f}, true},
                         Point{{0.0f, 0.52f}, false}, Point{{0.11f, 0.0f}, false}, Point{{0.1f, 0.5f}, false}})
    EXPECT_EQ(collider->overlapPoint(p.at), p.inside) << p.at.x << ", " << p.at.y;

  struct Ray {
    Vec2 from, direction;
    float distance, slack;  // slack: how much nearer than a true round end the hit may be
    Vec2 normal;
  };
  // The last comes in at 45 degrees onto the round end's centre, where the corner stands out most.
  const float diagonal = std::sqrt(0.5f);
  const Vec2 end(0.0f, 0.4f);
  for (const Ray& r : {Ray{{0.0f, -3.0f}, {0.0f, 1.0f}, 2.5f, 0.0f, {0.0f, -1.0f}},
                       Ray{{-3.0f, 0.2f}, {1.0f, 0.0f}, 2.9f, 0.0f, {-1.0f, 0.0f}},
                       Ray{end + Vec2(-2.0f, 2.0f), {1.0f, -1.0f}, 2.0f * std::sqrt(2.0f) - 0.1f, 0.01f, {-diagonal, diagonal}}}) {
    const RaycastHit2D hit = physics.raycast(r.from, r.direction);
    ASSERT_TRUE(hit) << r.from.x << ", " << r.from.y;
    EXPECT_LE(hit.distance, r.distance + 2e-3f) << r.from.x << ", " << r.from.y;
    EXPECT_GE(hit.distance, r.distance - r.slack - 2e-3f) << r.from.x << ", " << r.from.y;
    EXPECT_NEAR(hit.normal.x, r.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, r.normal.y, 1e-3f);
  }
  EXPECT_FALSE(physics.raycast({0.12f, -3.0f}, {0.0f, 1.0f})) << "a ray past the side misses";
}

TEST_F(CapsuleTest, DroppedOnItsEndItTipsOverAndLiesOnItsSide) {
  ground(0.0f);
  Object* o = capsule(0.1f);
  o->setPosition({0.0f, 1.0f, 0.0f});
  o->setRotationZ(17.0f);
  run(3.0f);
  // Lying on its side, it rests its radius above the ground (and Box2D's skin of the slab).
  EXPECT_NEAR(o->position().y, 0.1f, 0.02f);
  EXPECT_LT(std::fabs(body(o).velocity().y), 0.05f);
}

TEST_F(CapsuleTest, OtherwiseOrTooSlimItIsABoxBetweenTwoCircles) {
  struct Case {
    bool singleShape;
    float radius;
    size_t shapes;
  };
  for (const Case& c : {Case{true, 0.1f, 1}, Case{false, 0.1f, 3}, Case{true, 0.015f, 3}}) {
    Object* o = capsule(c.radius);
    auto* collider = o->getComponent<CapsuleCollider2D>();
    collider->setSingleShape(c.singleShape);
    EXPECT_EQ(collider->fixtures().size(), c.shapes) << c.singleShape << " " << c.radius;
    EXPECT_TRUE(collider->overlapPoint({0.0f, 0.49f})) << c.singleShape << " " << c.radius;
    engine.scene().destroy(o);
  }
}

}  // namespace
}  // namespace rd::physics_test
