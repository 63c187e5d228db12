// The playground the game ships: its dummies hang still with their necks locked, every prop can be
// pulled and welded, and the hub's tile leads to it.
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/line_renderer.h"
#include "pointer_tools/brain_damage_handler.h"
#include "pointer_tools/mouse_interaction_script.h"
#include "pointer_tools/play_button_clicked.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using namespace pointer_tools;

// Runs the shipped scenes themselves, so these tests depend on object names, paths and tags in the
// scene data as much as on code. Each loads a scene or builds a small one, advances fixed physics
// steps, and checks either the state of the ragdolls and props or which scene is current. Scene
// changes may take a few frames, so the menu tests poll for the new name up to a limit.
TEST_F(PointerToolsTest, ThePlaygroundSettlesWithItsDummiesHangingStill) {
  LogCapture log;
  ASSERT_TRUE(engine.loadSceneNow("Playground"));
  run(3.0f);
  const auto heads = engine.scene().findObjectsOfType<brainDamageHandler>();
  EXPECT_EQ(heads.size(), 3u);
  // A hard knock switches the limits off for good, so limits still on after three seconds mean no
  // neck was struck hard while settling.
  for (auto* head : heads) EXPECT_TRUE(head->object().getComponent<HingeJoint2D>()->useLimits());
  EXPECT_FALSE(log.contains("owch")) << "nothing in the scene knocks a head loose by itself";
  EXPECT_FALSE(log.contains("Cannot")) << log.text();

  int props = 0;
  for (auto* pull : engine.scene().findObjectsOfType<mouseInteractionScript>()) {
    Object& o = pull->object();
    EXPECT_NE(o.getComponent<LineRenderer>(), nullptr) << o.path();
    // A puller must drive its own object's body; a reference to another one would drag the wrong
    // prop.
    EXPECT_EQ(pull->rg.get(), o.getComponent<RigidBody2D>()) << o.path();
    if (o.compareTag("Prop")) {
      ++props;
      EXPECT_NE(pull->turn1.get(), nullptr) << o.path();
      EXPECT_NE(pull->turn2.get(), nullptr) << o.path();
    }
  }
  // A lower bound, so props can be added to the scene without touching this test.
  EXPECT_GE(props, 8);
}

TEST_F(PointerToolsTest, APistolBulletTakesAHangingDummysHeadAndTheBodyFalls) {
  ASSERT_TRUE(engine.loadSceneNow("Playground"));
  run(0.5f);
  // Held by Ref because the bullet destroys the head; the chest has to survive, so a plain pointer
  // will do.
  Ref<Object> head = engine.scene().find("/Dummy 1/Head");
  Object* chest = engine.scene().find("/Dummy 1/Chest");
  ASSERT_TRUE(head);
  ASSERT_NE(chest, nullptr);
  const float hanging = chest->position().y;
  // Starts left of the dummy, just under the head's centre; 0.3 seconds at 30 units a second
  // carries it up to 9 units.
  Object* bullet = engine.instantiate("pointer_tools/bullet", {-9.2f, head->position().y - 0.05f, 0}, Quat(1, 0, 0, 0));
  body(bullet).setVelocity({30, 0});
  run(0.3f);
  EXPECT_FALSE(head) << "the bullet took the head";
  run(0.7f);
  EXPECT_LT(chest->position().y, hanging - 1) << "nothing holds the body up";
  EXPECT_NE(engine.scene().find("/Hook 1"), nullptr) << "the hook stays";
}

TEST_F(PointerToolsTest, TheHubsToolsTileOpensThePlayground) {
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  frame();
  InputEvent tap;
  tap.kind = InputEvent::Kind::Click;
  tap.name = "/Canvas/Main/Modes/Tools";
  engine.inputEvent(tap);
  // Stops as soon as the scene changes; if it never does, the check below fails instead of the
  // loop hanging.
  for (int f = 0; f < 5 && engine.scene().name() != "Playground"; ++f) frame();
  EXPECT_EQ(engine.scene().name(), "Playground");
}

TEST_F(PointerToolsTest, TheBackKeyAndTheHomeButtonLeadToTheHub) {
  for (bool homeButton : {false, true}) {
    // Loaded anew on each pass, since the pass before ended in the hub.
    ASSERT_TRUE(engine.loadSceneNow("Playground"));
    frame();
    if (homeButton) {
      InputEvent tap;
      tap.kind = InputEvent::Kind::Click;
      tap.name = "/Canvas/Home";
      engine.inputEvent(tap);
    } else {
      key("Escape", true);
    }
    for (int f = 0; f < 5 && engine.scene().name() != "MainMenu"; ++f) frame();
    // Only queued here; the next pass's first frame delivers it, so Escape is up again before the
    // home button is clicked.
    key("Escape", false);
    EXPECT_EQ(engine.scene().name(), "MainMenu") << (homeButton ? "home button" : "back key");
  }
}

TEST_F(PointerToolsTest, TheStartScreenOpensBuildIndexOneWhileThePointerIsHeld) {
  make("Start")->addComponent<playButtonClicked>();
  run(0.2f);
  EXPECT_FALSE(engine.sceneLoadPending()) << "waits for a press";
  press({10, 10});
  // The press runs a single frame, and the scene must already have changed by its end. The name
  // comes from the build list, so reordering the list does not break the test.
  EXPECT_EQ(engine.scene().name(), engine.buildScenes()[1]);
}

}  // namespace
}  // namespace rd::test
