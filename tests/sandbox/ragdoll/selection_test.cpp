// Tap to select and the walk controller: a tap on a ragdoll's handle makes it the main player and
// switches its controller on; choosing another player switches it off again. The pad and the
// keyboard kick the legs, Space and the pad jump; a player who gave up standing tries again when told
// to move.
#include <string>

#include "game/balance.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_module.h"
#include "ragdoll_fixture.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/movement_stick.h"

namespace rd::test {
namespace {

// A ragdoll root with a controller, an arrow, a 1 x 1 handle at x and two legs of 1 kg below it, on
// rows of their own so that a kicked leg flies clear of everything.
std::string stickman(const std::string& name, float x) {
  const std::string n = name;
  return R"({"name":")" + n + R"(","position":[)" + std::to_string(x) + R"(,0],
    "components":[{"type":"MovementStick","IsFreeToPlay":true,"leftLeg":")" + n + R"(/Left","rightLeg":")" + n +
         R"(/Right","Arrow":")" + n + R"(/Arrow"}],
    "children":[{"name":"Handle","components":[{"type":"BoxCollider2D"},{"type":"PlayerSelect"}]},
      {"name":"Arrow"},
      {"name":"Left","position":[0,-3],"components":[{"type":"RigidBody2D","mass":1},{"type":"CircleCollider2D","radius":0.1}]},
      {"name":"Right","position":[0,-4],"components":[{"type":"RigidBody2D","mass":1},{"type":"CircleCollider2D","radius":0.1}]}]})";
}

class SelectionTest : public RagdollTest {
protected:
  // The camera shows 5 units above and below (0, 0): 72 pixels a unit, the origin at (640, 360).
  void SetUp() override {
    noGravity();
    build(R"({"objects":[
      {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5}]},
      {"name":"Manager","components":[{"type":"Manger"}]},)" +
          stickman("A", -8) + "," + stickman("B", 8) + "]}");
    frames(1);
  }
  void tap(float worldX, float worldY) {
    Vec2 pixel{640 + 72 * worldX, 360 - 72 * worldY};
    inputModule().state().queue(InputChange{InputChange::Kind::PointerDown, 0, pixel});
    frames(1);
    inputModule().state().queue(InputChange{InputChange::Kind::PointerUp, 0, pixel});
    frames(1);
  }
  MovementStick& walk(const char* who) { return component<MovementStick>(std::string("/") + who); }
  bool arrow(const char* who) { return at(std::string("/") + who + "/Arrow").activeSelf(); }
  Manger& manger() { return *Manger::intence; }
};

TEST_F(SelectionTest, UntilTappedNoRagdollListensToThePadsOrShowsItsArrow) {
  EXPECT_FALSE(walk("A").enabled());
  EXPECT_FALSE(walk("B").enabled());
  EXPECT_FALSE(arrow("A"));
  EXPECT_FALSE(arrow("B"));
}

TEST_F(SelectionTest, ATapOnAHandleSelectsItsRagdollAndATapOnAnotherHandsControlOver) {
  tap(-8, 0);
  EXPECT_EQ(manger().MainPlayer.get(), &at("/A"));
  EXPECT_TRUE(walk("A").enabled());
  EXPECT_TRUE(arrow("A"));
  tap(8.4f, 0.4f);
  EXPECT_EQ(manger().MainPlayer.get(), &at("/B"));
  EXPECT_FALSE(walk("A").enabled());
  EXPECT_FALSE(arrow("A"));
  EXPECT_TRUE(walk("B").enabled());
  EXPECT_TRUE(arrow("B"));
}

TEST_F(SelectionTest, TappingTheMainPlayerAgainKeepsItSelectedAndMissingEveryHandleChangesNothing) {
  tap(-8, 0);
  tap(-8, 0);
  EXPECT_EQ(manger().MainPlayer.get(), &at("/A"));
  EXPECT_TRUE(walk("A").enabled());
  EXPECT_TRUE(arrow("A"));
  tap(0, 0);
  tap(-8, -3);  // a leg, not the handle
  EXPECT_EQ(manger().MainPlayer.get(), &at("/A"));
  EXPECT_TRUE(walk("A").enabled());
}

TEST_F(SelectionTest, APressOnAScreenButtonOverAHandleIsNotATapOnTheRagdoll) {
  build(R"({"objects":[{"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Pad","components":[{"type":"RectTransform","anchoredPosition":[-576,0]},{"type":"UiImage"},{"type":"Button"}]}]}]})");
  tap(-8, 0);
  EXPECT_FALSE(walk("A").enabled());
  EXPECT_EQ(manger().MainPlayer.get(), nullptr);
  tap(8, 0);
  EXPECT_TRUE(walk("B").enabled());
}

TEST_F(SelectionTest, ReleasingControlLeavesNoControllerOn) {
  tap(-8, 0);
  manger().ChangePlayerEvent();
  EXPECT_FALSE(walk("A").enabled());
  EXPECT_FALSE(arrow("A"));
  EXPECT_EQ(manger().MainPlayer.get(), &at("/A")) << "the main player itself stays";
}

// One physics step per frame, so a frame's kick shows in the next frame's velocity.
class WalkTest : public SelectionTest {
protected:
  static constexpr float kStep = 0.02f;
  void steps(int n) {
    for (; n > 0; --n) engine.frame(kStep);
  }
  float vx(const char* leg) { return component<RigidBody2D>(std::string("/A/") + leg).velocity().x; }
  float vy(const char* leg) { return component<RigidBody2D>(std::string("/A/") + leg).velocity().y; }
};

TEST_F(WalkTest, HoldingRightKicksTheLeftLegEveryFrameAndTheRightLegHalfASecondLater) {
  tap(-8, 0);
  walk("A").Right();
  steps(1);  // the first kick: 2 × 1000 × 0.02 s = 40 N, acting through the next step
  steps(1);
  EXPECT_NEAR(vx("Left"), 0.8f, 1e-4f) << "40 N for 0.02 s on 1 kg";
  EXPECT_EQ(vx("Right"), 0.0f);
  steps(23);  // 0.48 s after the first kick
  EXPECT_NEAR(vx("Left"), 0.8f * 24, 1e-3f);
  EXPECT_EQ(vx("Right"), 0.0f);
  steps(3);
  EXPECT_GT(vx("Right"), 0.0f);
  walk("A").ButtonExit();
  steps(30);
  const float left = vx("Left");
  steps(5);
  EXPECT_EQ(vx("Left"), left) << "released: no more kicks once the last delayed ones are done";
}

TEST_F(WalkTest, TheLeftArrowKicksTheRightLegFirstTowardMinusX) {
  tap(-8, 0);
  inputModule().state().queue(InputChange{InputChange::Kind::Key, 0, {}, "Left", true});
  steps(3);
  EXPECT_LT(vx("Right"), 0.0f);
  EXPECT_EQ(vx("Left"), 0.0f);
}

TEST_F(WalkTest, SpaceAndThePadJumpBothLegsForOneStep) {
  tap(-8, 0);
  inputModule().state().queue(InputChange{InputChange::Kind::Key, 0, {}, "Space", true});
  steps(2);
  EXPECT_NEAR(vy("Left"), 40.0f, 1e-3f) << "2000 N for one 0.02 s step on 1 kg";
  EXPECT_NEAR(vy("Right"), 40.0f, 1e-3f);
  walk("A").Jump();
  steps(1);
  EXPECT_NEAR(vy("Left"), 80.0f, 1e-3f);
}

TEST_F(WalkTest, APlayerWhoGaveUpStandingTriesAgainWhenToldToWalk) {
  tap(-8, 0);
  // A limb welded to the world 40 degrees off its target: it cannot stand, and gives up.
  Object* torso = engine.scene().createObject("Torso", &at("/A"));
  torso->setRotationZ(40);
  torso->addComponent<RigidBody2D>();
  torso->addComponent<BoxCollider2D>();
  torso->addComponent<FixedJoint2D>();
  auto* balance = torso->addComponent<Balance>();
  steps(int(Balance::kGiveUpSeconds / kStep) + 5);
  ASSERT_TRUE(balance->resting());
  walk("A").Right();
  steps(1);
  EXPECT_FALSE(balance->resting());
}

TEST_F(WalkTest, AnUnselectedRagdollIgnoresTheKeyboard) {
  inputModule().state().queue(InputChange{InputChange::Kind::Key, 0, {}, "Right", true});
  inputModule().state().queue(InputChange{InputChange::Kind::Key, 0, {}, "Space", true});
  steps(5);
  EXPECT_EQ(vx("Left"), 0.0f);
  EXPECT_EQ(vy("Left"), 0.0f);
}

}  // namespace
}  // namespace rd::test
