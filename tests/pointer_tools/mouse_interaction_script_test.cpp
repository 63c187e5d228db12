// Pulling and turning a held object: the pull's strength, the stop-dead damping, keys and buttons
// turning only what is held, and the playground's own crate following the pointer firmly.
#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "pointer_tools/mouse_interaction_script.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using pointer_tools::mouseInteractionScript;

class PullTest : public PointerToolsTest {
protected:
  mouseInteractionScript& draggable(Object* o) {
    auto* pull = o->addComponent<mouseInteractionScript>();
    pull->rg = &body(o);
    return *pull;
  }
};

TEST(PullForce, GrowsWithTheScreenDistanceAndTheDepthKeepsItFromVanishing) {
  struct Case {
    Vec2 screen, pointer;
    float depth;
    Vec2 body, target, force;
  };
  const Case cases[] = {
      {{640, 360}, {640, 360}, 10, {0, 0}, {1, 0}, {10, 0}},      // right under the pointer: d = depth
      {{640, 360}, {670, 320}, 0, {0, 0}, {0.5f, 0.5f}, {25, 25}},  // 30-40-50 pixels, no depth
      {{0, 0}, {30, 40}, 120, {2, 2}, {1, 2}, {-130, 0}},          // sqrt(50^2 + 120^2) = 130
      {{100, 100}, {100, 100}, 0, {3, 3}, {3, 3}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 f = mouseInteractionScript::pullForce(c.screen, c.depth, c.body, c.pointer, c.target);
    EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.depth;
    EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.depth;
  }
}

TEST_F(PullTest, WhileHeldTheBodyKeepsOnlyTheUndampedShareOfItsVelocity) {
  for (float rate : {1.0f, 0.5f, 0.0f}) {
    Object* o = box("Crate", {0, 0, 0});
    draggable(o).decelerationRate = rate;
    frame();
    press(pixelOf({0, 0, 0}));  // over the body's centre: no pull
    body(o).setVelocity({8, 0});
    frame();
    EXPECT_NEAR(body(o).velocity().x, 8 * (1 - rate), 0.3f) << rate;
    engine.scene().destroy(o);
    lift(pixelOf({0, 0, 0}));
  }
}

TEST_F(PullTest, AHeldCrateIsPulledToThePointerAndLetGoWhenReleased) {
  Object* o = box("Crate", {-3, -2, 0});
  auto& pull = draggable(o);
  frame();
  press(pixelOf({-3, -2, 0}));
  EXPECT_TRUE(pull.enablemove);
  moveTo(pixelOf({2, 1, 0}));
  run(1.5f);
  EXPECT_LT(glm::length(o->position2D() - Vec2(2, 1)), 0.05f);
  lift(pixelOf({2, 1, 0}));
  EXPECT_FALSE(pull.enablemove);
}

TEST_F(PullTest, KeysAndTurnButtonsTurnOnlyAHeldObject) {
  auto* left = make("Left")->addComponent<Button>();
  auto* right = make("Right")->addComponent<Button>();
  Object* o = box("Crate", {0, 0, 0});
  auto& pull = draggable(o);
  pull.turn1 = left;
  pull.turn2 = right;
  frame();
  // Free: nothing turns it.
  left->onClick.invoke();
  key("A", true);
  run(0.2f);
  key("A", false);
  frame();
  EXPECT_NEAR(o->rotationZ(), 0, 1e-3f);

  press(pixelOf({0, 0, 0}));
  body(o).setAngularVelocity(90);
  key("A", true);
  run(0.5f);  // 25 frames of 50 degrees a second
  key("A", false);
  frame();
  EXPECT_NEAR(o->rotationZ(), 25.0f, 2.5f);
  EXPECT_NEAR(body(o).angularVelocity(), 0, 1e-3f);

  const float before = o->rotationZ();
  right->onClick.invoke();
  EXPECT_NEAR(o->rotationZ(), before - 50 * engine.time().deltaTime, 1e-3f) << "one frame's turn a click";
  left->onClick.invoke();
  left->onClick.invoke();
  EXPECT_NEAR(o->rotationZ(), before + 50 * engine.time().deltaTime, 1e-3f);
}

// A prop of the playground under gravity (its free barrel, 1.3 kg): it follows the pointer across
// the room quickly, without overshooting, sags only a little below it, and never goes through the
// floor.
TEST_F(PullTest, APlaygroundPropFollowsFirmlyAndStaysAboveTheFloor) {
  ASSERT_TRUE(engine.loadSceneNow("Playground"));
  frame();
  Object* prop = engine.scene().find("/Barrel 2");
  ASSERT_NE(prop, nullptr);
  Camera* cam = Camera::main();
  auto pixel = [&](Vec2 w) { return cam->worldToScreen({w.x, w.y, 0}); };
  run(1.0f);
  const Vec2 start = prop->position2D();
  press(pixel(start));
  const Vec2 target{-4, 3.5};
  moveTo(pixel(target));
  float reached = -1, closest = 1e9f, overshoot = 0;
  for (int f = 0; f < 150; ++f) {
    frame();
    const Vec2 p = prop->position2D();
    const float distance = glm::length(p - target);
    closest = std::min(closest, distance);
    // How far it has gone past the target along the way it came.
    overshoot = std::max(overshoot, glm::dot(p - target, glm::normalize(target - start)));
    if (reached < 0 && distance < 0.25f) reached = (f + 1) * kStep;
  }
  const float sag = glm::length(prop->position2D() - target);
  RecordProperty("secondsToWithinQuarterUnit", std::to_string(reached));
  RecordProperty("sagUnits", std::to_string(sag));
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 1.2f);
  EXPECT_LT(overshoot, 0.1f);
  EXPECT_LT(sag, 0.1f);

  // Dragged down into the floor, it stops on the floor.
  moveTo(pixel({-4, -6}));
  float lowest = 1e9f;
  for (int f = 0; f < 100; ++f) {
    frame();
    lowest = std::min(lowest, prop->position2D().y);
  }
  EXPECT_GT(lowest, -4.6f) << "the floor's surface is at -4.6";
  lift(pixel({-4, -6}));
}

}  // namespace
}  // namespace rd::test
