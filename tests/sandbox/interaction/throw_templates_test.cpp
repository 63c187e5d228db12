// The sandbox's things in the finger: every ragdoll part and prop of the catalogues carries the
// throw, a ragdoll held by its forearm hangs from it whole, and a longer swipe throws it farther.
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/scene_data.h"
#include "play_fixture.h"
#include "sandbox/interaction/drag_throw.h"

namespace rd::test {
namespace {

// Builds a floor and one catalogue template from scene text, then checks the throw on it, first by
// looking for the component and then by driving the finger. place() and clear() work as a pair
// round one fixed name, so a test that tries several things must clear one before it places the
// next. Gravity is set after the base constructor has switched it off, so things fall, stand and
// fly here.
class ThrowTemplateTest : public PlayTest {
protected:
  ThrowTemplateTest() { physics.setGravity({0, -20}); }  // the sandbox's gravity

  // The floor's box is 10 high with its centre 5 below the origin, so its top lies at y = 0 and
  // at.y is the height above ground. Only x and y of `at` are used; z is written as 0.
  Object& place(const std::string& templ, Vec3 at) {
    std::string text = R"({ "objects": [
      { "name": "Floor", "components": [ { "type": "BoxCollider2D", "size": [300, 10], "offset": [0, -5],
                                           "friction": 0.8 } ] },
      { "template": ")" + templ + R"(", "name": "Thing", "position": [)" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + R"(, 0] } ] })";
    engine.scene().attachAll(engine.data().buildSceneText(text, "things.json").roots);
    frame();
    return *engine.scene().find("/Thing");
  }
  void clear() {
    engine.scene().destroy(engine.scene().find("/Thing"));
    engine.scene().destroy(engine.scene().find("/Floor"));
    frame();
  }
};

TEST_F(ThrowTemplateTest, EveryRagdollPartAndPropCarriesTheThrow) {
  const char* const things[] = {"sandbox/props/ball",  "sandbox/props/barrel", "sandbox/props/chair",
                                "sandbox/props/crate", "sandbox/props/plank",  "sandbox/props/table",
                                "sandbox/props/wall_piece", "sandbox/hazards/spiked_block", "sandbox/bomb",
                                "sandbox/letters"};
  for (const char* name : things) {
    Object& thing = place(name, {0, 2, 0});
    EXPECT_NE(thing.getComponent<DragThrow>(), nullptr) << name;
    clear();
  }
  Object& ragdoll = place("sandbox/ragdoll/ragdoll", {0, 2.2f, 0});
  int parts = 0;
  // The walk covers the whole scene, hence the filter; the count afterwards keeps the check from
  // passing on a walk that matched nothing.
  ragdoll.scene().forEachObject([&](Object& o) {
    if (!o.isChildOf(&ragdoll) || !o.getComponent<RigidBody2D>()) return;
    ++parts;
    EXPECT_NE(o.getComponent<DragThrow>(), nullptr) << o.path();
  });
  EXPECT_EQ(parts, 12);
}

TEST_F(ThrowTemplateTest, ARagdollLiftedByItsForearmHangsFromItWithoutComingApart) {
  Object& ragdoll = place("sandbox/ragdoll/ragdoll", {0, 2.2f, 0});
  run(1.0f);
  Object* forearm = ragdoll.find("Hand/Elbow");
  Object* arm = ragdoll.find("Hand");
  // The elbow: the forearm's top end and the upper arm's bottom end.
  auto elbowGap = [&] {
    const Vec3 a = arm->worldMatrix() * glm::vec4(0, -0.12f, 0, 1);
    const Vec3 b = forearm->worldMatrix() * glm::vec4(0, 0.12f, 0, 1);
    return glm::length(Vec2(a) - Vec2(b));
  };
  // Pixels count from the top, so a negative y is up: 20 moves of (5, -8) end at (100, -160),
  // about 1.4 units right and 2.2 up.
  const Vec2 at = pixelOf(forearm->position());
  press(at);
  for (int i = 1; i <= 20; ++i) moveTo(at + Vec2(5.0f * i, -8.0f * i));  // up and to the right
  for (int i = 0; i < 50; ++i) hold();
  EXPECT_LT(elbowGap(), 0.1f) << "the body follows the finger instead of the arm stretching away";
  EXPECT_GT(ragdoll.find("Chest")->position().y, 2.5f) << "lifted off the ground";
  lift(at + Vec2(100, -160));
  run(2.0f);
  EXPECT_LT(elbowGap(), 0.02f);
}

TEST_F(ThrowTemplateTest, ALongerSwipeThrowsARagdollByItsArmFarther) {
  // The swipe takes two frames and is let go where it ended, so 300 pixels is three times the
  // speed of 100. The result is the chest's greatest distance to the right in the next 1.5 s, not
  // where it comes to rest, and 0 if it only goes left.
  auto thrownBy = [&](float pixels) {
    Object& ragdoll = place("sandbox/ragdoll/ragdoll", {0, 2.2f, 0});
    run(1.0f);  // standing
    Object* forearm = ragdoll.find("Hand/Elbow");
    Object* chest = ragdoll.find("Chest");
    const float x0 = chest->position().x;
    Vec2 at = pixelOf(forearm->position());
    press(at);
    moveTo(at + Vec2(pixels / 2, -pixels / 4));
    moveTo(at + Vec2(pixels, -pixels / 2));
    lift(at + Vec2(pixels, -pixels / 2));
    float farthest = 0;
    for (int i = 0; i < 75; ++i) {
      frame();
      farthest = std::max(farthest, chest->position().x - x0);
    }
    clear();
    return farthest;
  };
  const float near = thrownBy(100), far = thrownBy(300);
  EXPECT_GT(far, 1.5f * near) << near << " then " << far;
  EXPECT_GT(far, 3.0f) << "a long swipe sends the ragdoll off";
}

}  // namespace
}  // namespace rd::test
