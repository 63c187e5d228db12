// Outline colliders from sprite pixels, fracture into fragments, impact reports, and ropes that
// a swipe cuts.
#include <glm/geometric.hpp>

#include "physics_fixture.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/fracture.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/outline_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rope.h"
#include "platform/render/sprite_pixels.h"
#include "platform/render/sprite_renderer.h"

namespace rd::physics_test {
namespace {

// A disc of radius 20 pixels in a 64 x 64 image, at 32 pixels a unit: radius 0.625 units.
SpritePixels discSprite() {
  SpritePixels px;
  px.width = px.height = 64;
  px.pixelsPerUnit = 32.0f;
  // The image starts fully transparent and the loop sets only the fourth byte of a pixel, its
  // alpha. The colour stays black, so the outline can come from alpha alone.
  px.rgba.assign(64 * 64 * 4, 0);
  // Distances are measured from pixel centres, hence the added half, to the image's middle at (32,
  // 32).
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (std::hypot(float(x) + 0.5f - 32.0f, float(y) + 0.5f - 32.0f) <= 20.0f) px.rgba[size_t((y * 64 + x) * 4 + 3)] = 255;
  return px;
}

class BreakageTest : public PhysicsTest {
protected:
  void SetUp() override {
    // An object shows the disc when its name begins with "Sprite" and nothing otherwise, so a test
    // chooses by name which objects have pixels.
    setSpritePixelSource([](const Object& o) -> std::optional<SpritePixels> {
      if (o.name().rfind("Sprite", 0) != 0) return std::nullopt;
      return discSprite();
    });
  }
  // Both hooks are global and outlive the test. The fragment hook of the fracture test also
  // captures local variables by reference, so leaving it set would let a later fracture call into
  // a dead stack frame.
  void TearDown() override {
    setSpritePixelSource(nullptr);
    Fracturer2D::setFragmentSpriteHook(nullptr);
  }
};

TEST_F(BreakageTest, OutlineCollidersFollowTheSpritesAlpha) {
  physics.setGravity({0, 0});
  Object* generated = make("Sprite disc", {0.0f, 0.0f});
  generated->addComponent<OutlineColliderGenerator>();
  // A polygon collider added to a sprite without paths takes the sprite's outline too.
  Object* added = make("Sprite letter", {3.0f, 0.0f});
  added->addComponent<PolygonCollider2D>();
  for (Object* o : {generated, added}) {
    auto* polygon = o->getComponent<PolygonCollider2D>();
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->pathCount(), 1);
    // The outline may be simplified, but not too far. A regular polygon of 12 corners on a circle
    // of radius 0.625 still reaches 0.60 at the middle of its sides, so the probes at 0.5 and 0.55
    // stay inside and the one at 0.7 outside.
    EXPECT_LE(polygon->path(0).size(), 32u);
    EXPECT_GE(polygon->path(0).size(), 12u);
    const Vec2 c = o->position2D();
    EXPECT_EQ(physics.overlapPoint(c + Vec2(0.5f, 0.0f)), polygon);
    EXPECT_EQ(physics.overlapPoint(c + Vec2(0.0f, -0.55f)), polygon);
    EXPECT_EQ(physics.overlapPoint(c + Vec2(0.7f, 0.0f)), nullptr);
  }
  // The capture has to exist before the generator is added, since adding it is what logs the
  // message.
  LogCapture log;
  make("Plain", {6.0f, 0.0f})->addComponent<OutlineColliderGenerator>();
  EXPECT_TRUE(log.contains("Outline collider on /Plain: the object shows no sprite to trace"));
}

TEST_F(BreakageTest, SpriteRendererOutlinesFollowTheShownSprite) {
  // The fixture's own source knows only names that begin with "Sprite" and would give "Half" no
  // pixels.
  useSpriteRendererPixels();
  physics.setGravity({0, 0});
  // The left half of a 64 x 64 image at 32 pixels a unit: solid from x = -1 to 0 about the pivot.
  Image half(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 32; ++x) half.pixel(x, y)[3] = 255;
  // The pivot is the middle of the image, so flipping moves the solid half from x = -1 to 0 over
  // to x = 0 to 1.
  const SpritePtr sprite = Sprite::fromImage(half, "half", {32.0f, {0.5f, 0.5f}});
  for (bool flip : {false, true}) {
    Object* o = make("Half", {flip ? 10.0f : 0.0f, 0.0f});
    auto* renderer = o->addComponent<SpriteRenderer>();
    // The sprite and the flip are set before the collider is added, so both are in place when it
    // takes its outline.
    renderer->sprite = sprite;
    renderer->flipX = flip;
    auto* polygon = o->addComponent<PolygonCollider2D>();
    const Vec2 c = o->position2D();
    EXPECT_EQ(physics.overlapPoint(c + Vec2(flip ? 0.5f : -0.5f, 0.9f)), polygon) << flip;
    EXPECT_EQ(physics.overlapPoint(c + Vec2(flip ? -0.5f : 0.5f, 0.0f)), nullptr) << flip;
  }
}

TEST_F(BreakageTest, FractureSplitsABodyIntoFragmentsThatShareItsMass) {
  ground(0.0f);
  Object* wall = box("Wall", {0.0f, 1.0f}, {2.0f, 1.0f});
  // Six is not what a 2 x 1 box of density 1 would weigh, so the sum below shows that the
  // fragments share the mass that was set.
  body(wall).setMass(6.0f);
  body(wall).setVelocity({1.0f, 0.0f});
  auto* fracturer = wall->addComponent<Fracturer2D>();
  int drawn = 0;
  // The hook runs once for each fragment, which the count checks against the returned list.
  Fracturer2D::setFragmentSpriteHook([&](const Object& original, Object&, const std::vector<geometry::Path>& pieces) {
    EXPECT_EQ(&original, wall);
    EXPECT_FALSE(pieces.empty());
    ++drawn;
  });
  const std::vector<Object*> fragments = fracturer->fracture();
  ASSERT_GE(fragments.size(), 5u);
  EXPECT_EQ(drawn, int(fragments.size()));
  float mass = 0.0f;
  // The fragments are checked before any step runs, while gravity and contacts have not yet
  // changed their velocity. The wall spanned y = 0.5 to 1.5, and each fragment has to start within
  // that.
  for (Object* f : fragments) {
    mass += body(f).mass();
    EXPECT_NEAR(body(f).velocity().x, 1.0f, 1e-3f) << "fragments fly on as the wall did";
    EXPECT_GT(f->position().y, 0.5f - 0.01f);
    EXPECT_LT(f->position().y, 1.5f + 0.01f);
  }
  EXPECT_NEAR(mass, 6.0f, 0.06f);
  // From here on the wall is looked up by name, because its pointer may no longer be used.
  run(2.0f);
  EXPECT_EQ(engine.scene().find("Wall"), nullptr) << "the original is gone";
  for (Object* f : fragments) EXPECT_GT(f->position().y, 0.0f) << f->name() << " rests on the ground";
}

TEST_F(BreakageTest, ImpactReporterNamesWhatHitItHardEnough) {
  Object* target = make("Target", {0.0f, 0.0f});
  target->addComponent<BoxCollider2D>()->setSize({4.0f, 1.0f});
  auto* reporter = target->addComponent<ImpactReporter2D>();
  // The limit lies between the two impacts: the pebble arrives at about 1.7 and the rock at about
  // 9.2 units a second.
  reporter->setMinImpactSpeed(3.0f);
  int impacts = 0;
  reporter->onImpact.addListener([&] { ++impacts; });
  ball("Pebble", {-1.0f, 0.85f}, 0.2f);  // drops 0.15: about 1.7 units a second
  Object* rock = ball("Rock", {1.0f, 5.0f}, 0.2f);
  run(1.5f);
  EXPECT_EQ(impacts, 1);
  EXPECT_EQ(reporter->lastHitBy(), rock);
  // The rock's centre starts at 5 and stops at 0.7, the target's top at 0.5 plus its radius of
  // 0.2. That is a fall of 4.3, and the speed is the root of 2 * 9.81 * 4.3.
  EXPECT_NEAR(reporter->lastImpactSpeed(), std::sqrt(2.0f * 9.81f * 4.3f), 0.3f);
  EXPECT_NEAR(reporter->lastImpactPoint().x, 1.0f, 0.05f);
}

TEST_F(BreakageTest, RopeHangsInNamedSegmentsAndPartsWhereCut) {
  for (bool pinEnd : {false, true}) {
    RopeOptions options;
    options.pinEnd = pinEnd;
    Object* rope = Rope2D::build(engine.scene(), {0.0f, 5.0f}, {2.0f, 5.0f}, options);
    auto* r = rope->getComponent<Rope2D>();
    // Two units of rope in 8 segments make each 0.25 long, so a segment's ends lie 0.125 to either
    // side of its centre.
    ASSERT_EQ(r->segmentCount(), 8);
    for (int i = 0; i < 8; ++i) ASSERT_NE(rope->findChild("rope " + std::to_string(i)), nullptr);
    run(2.0f);
    // It swings, but hangs from where it started and keeps its length.
    auto end = [&](int i, float side) { return Vec2(r->segment(i)->transformPoint(Vec3(side * 0.125f, 0.0f, 0.0f))); };
    EXPECT_NEAR(glm::length(end(0, -1.0f) - Vec2(0.0f, 5.0f)), 0.0f, 0.02f);
    EXPECT_LE(glm::length(end(7, 1.0f) - Vec2(0.0f, 5.0f)), 2.02f);
    if (pinEnd) {
      EXPECT_NEAR(glm::length(end(7, 1.0f) - Vec2(2.0f, 5.0f)), 0.0f, 0.02f);
    }
    // A swipe across segment 4 parts the rope there.
    const Vec2 middle = r->segment(4)->position2D();
    // A segment's up direction is at right angles to the rope, so the swipe crosses it instead of
    // running along it.
    const Vec2 across(r->segment(4)->up());
    EXPECT_EQ(Rope2D::cutAllAlong(engine.scene(), middle - across, middle + across), 1);
    // The cut lets go at segment 4's own hinge. Segments 0 to 3 stay on the first pin and 4 to 7
    // form the other part, each part 4 * 0.25 = 1 unit long, which gives the limit of 1.02 below.
    EXPECT_FALSE(r->segment(4)->getComponent<HingeJoint2D>()->enabled());
    run(1.5f);
    EXPECT_LE(glm::length(end(3, 1.0f) - Vec2(0.0f, 5.0f)), 1.02f) << "the top part still hangs from its pin";
    if (pinEnd) {
      EXPECT_LE(glm::length(end(4, -1.0f) - Vec2(2.0f, 5.0f)), 1.02f) << "the other part from the far pin";
    } else {
      // A free fall of 1.5 seconds covers about 11 units, far more than the height the rope hung
      // at.
      EXPECT_LT(r->segment(6)->position().y, 0.0f) << "the free part falls";
    }
    // The rope is removed and a step run before the next one is built in the same place.
    engine.scene().destroy(rope);
    run(kStep);
  }
}

}  // namespace
}  // namespace rd::physics_test
