/*
 * Drives the rescue player's pointer handlers with hand-made events and checks the aim, the
 * strength of the pull and the knife that comes of it. Apart from the strength table, the tests
 * load a level, press on the figure and drag by a world offset; those about throwing then release
 * and run frames before they look in the scene. Aim and strength are read from the objects
 * straight after the drag, while a knife is found by its object name.
 */
#include <cmath>

#include "platform/physics/rigid_body.h"
#include "rescue/player_controller.h"
#include "rescue_fixture.h"

namespace rd::test {
namespace {

using rescue::PlayerController;

class PlayerControllerTest : public RescueTest {
protected:
  PlayerController& player() { return component<PlayerController>("Player"); }
  // A press at the figure and a drag by `d` world units.
  void drag(Vec2 d) {
    // The press lies exactly on the figure, so the pull equals `d` wherever the level puts it.
    // Nothing is released here, so a second call re-aims from the state the first one left.
    const Vec2 from = at("Player").position2D();
    PointerEvent e;
    e.world = e.pressWorld = from;
    player().onPointerDown(e);
    e.phase = PointerEvent::Phase::Drag;
    e.world = from + d;
    player().onPointerDrag(e);
  }
  void release() {
    PointerEvent e;
    e.phase = PointerEvent::Phase::Up;
    e.world = player().endPosition;
    player().onPointerUp(e);
  }
  int knivesInFlight() {
    int n = 0;
    engine.scene().forEachObject([&](Object& o) { n += o.name() == "Knife" ? 1 : 0; });
    return n;
  }
};

// The expected values follow (drag - 1) / 5, held to 0..1: 3.5 units give 2.5 / 5 = 0.5, and 9
// units stay at 1.
TEST_F(PlayerControllerTest, StrengthGrowsFromOneToSixUnitsOfDrag) {
  const struct {
    float drag, strength;
  } cases[] = {{0, 0}, {1, 0}, {1.9f, 0.18f}, {2, 0.2f}, {3.5f, 0.5f}, {6, 1}, {9, 1}};
  for (const auto& c : cases) EXPECT_NEAR(PlayerController::strength(c.drag), c.strength, 1e-5f) << c.drag;
}

TEST_F(PlayerControllerTest, AimTurnsTheArmAlongTheDragAndMirroredOnlyWithinTheLeftArc) {
  struct Case {
    bool mirrored;
    Vec2 d;
    float arm;     // degrees, [0, 360)
    float length;  // strength after the drag
  };
  // Every case starts from an aim of 45 degrees at strength 0.5 (or its mirror image).
  const Case cases[] = {
      {false, {3, -3 * std::sqrt(3.0f)}, 300, 1},          // down and right
      {false, {-2, 0}, 180, 0.2f},                         // straight back
      {true, {-3, 3 * std::tan(30 * kDegToRad)}, 330, 0.49282f},  // 150: up and left
      {true, {-4, 0}, 0, 0.6f},                            // 180
      {true, {3, -3 * std::sqrt(3.0f)}, 315, 0.5f},        // 300: outside the arc, kept
      {true, {0, 4}, 315, 0.5f},                           // 90: outside the arc, kept
  };
  for (const Case& c : cases) {
    startLevel();
    if (c.mirrored) at("Player").setLocalScale({-1, 1, 1});
    // Equal legs of 3.5 / sqrt(2) make a pull 3.5 units long, hence strength 0.5. Mirrored, it
    // points to 135 degrees and the arm reads 135 - 180 = -45, that is 315, the value the two
    // "kept" cases must still show.
    const float half = 3.5f / std::sqrt(2.0f);
    drag(c.mirrored ? Vec2(-half, half) : Vec2(half, half));
    drag(c.d);
    EXPECT_NEAR(at("Player/Arm").localRotationZ(), c.arm, 0.01f) << c.d.x << "," << c.d.y;
    EXPECT_NEAR(player().length, c.length, 1e-4f) << c.d.x << "," << c.d.y;
  }
}

TEST_F(PlayerControllerTest, AReleaseThrowsAKnifeOnlyWhenStrongEnoughAndInStock) {
  struct Case {
    const char* name;
    float drag;
    int stock;
    int thrown;
  };
  const Case cases[] = {
      {"a tap", 0, 2, 0},
      {"1.9 units", 1.9f, 2, 0},
      {"2 units", 2, 2, 1},
      {"no knives left", 6, 0, 0},
  };
  for (const Case& c : cases) {
    startLevel();
    // The stock is set after the load, which builds a new manager, and before the pull.
    manager().KnifeOfLevel = c.stock;
    drag({c.drag, 0});
    release();
    engine.frame(kFrame);
    EXPECT_EQ(knivesInFlight(), c.thrown) << c.name;
    EXPECT_EQ(manager().KnifeOfLevel, c.stock - c.thrown) << c.name;
    // Length and marker must reset whether or not a knife left, or a weak pull would linger into
    // the next aim.
    EXPECT_EQ(player().length, 0) << c.name;
    EXPECT_FALSE(at("Player/Begin").activeSelf()) << c.name;
  }
}

TEST_F(PlayerControllerTest, AThrownKnifeFliesAlongTheAimFasterTheLongerTheDrag) {
  startLevel();
  drag({3, 3});  // 45 degrees, 4.24 units: strength 0.649
  release();
  run(0.1f);
  Object* knife = engine.scene().find("Knife");
  ASSERT_NE(knife, nullptr);
  const Vec2 v = knife->getComponent<RigidBody2D>()->velocity();
  const float expected = 120 * PlayerController::strength(std::sqrt(18.0f)) * engine.time().fixedDeltaTime / 0.08f;
  // The 5% margin leaves room for what 0.1 s of flight does to the launch speed.
  EXPECT_NEAR(glm::length(v), expected, 0.05f * expected);
  EXPECT_NEAR(std::atan2(v.y, v.x) / kDegToRad, 45, 1);
  EXPECT_NEAR(knife->rotationZ(), 45, 1);
}

TEST_F(PlayerControllerTest, AFigureOfALostLevelIgnoresThePointer) {
  startLevel();
  manager().GameOver = true;
  drag({4, 0});
  release();
  engine.frame(kFrame);
  EXPECT_EQ(knivesInFlight(), 0);
  EXPECT_EQ(manager().KnifeOfLevel, 2);
}

}  // namespace
}  // namespace rd::test
