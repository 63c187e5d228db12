// Which thing a finger press takes: the collider under the point, or else the nearest one within a
// fingertip, so thin chair legs and ropes can be picked up on a phone.
#include "../sandbox/interaction/play_fixture.h"
#include "platform/core/object.h"
#include "sandbox/interaction/drag_throw.h"

namespace rd::test {
namespace {

using WorldPointerTest = PlayTest;

TEST_F(WorldPointerTest, APressBesideAThinPartTakesItWithinAFingertip) {
  struct Case {
    float pixelsAside;
    bool taken;
  };
  // The leg is 0.1 units (7 pixels) wide; a fingertip reaches 24 pixels.
  for (const Case& c : {Case{0, true}, Case{12, true}, Case{26, true}, Case{40, false}}) {
    Object* leg = box("Leg", {0, 0, 0}, {0.1f, 2.0f});
    auto* drag = leg->addComponent<DragThrow>();
    frame();
    const Vec2 at = pixelOf({0, 0, 0}) + Vec2(c.pixelsAside, 0);
    press(at);
    EXPECT_EQ(drag->MouseDown, c.taken) << c.pixelsAside << " pixels aside";
    lift(at);
    engine.scene().destroy(leg);
    frame();
  }
}

TEST_F(WorldPointerTest, TheThingUnderThePointBeatsANearerNeighbour) {
  Object* crate = box("Crate", {1, 0, 0});
  Object* pole = box("Pole", {0.3f, 0, -1}, {0.1f, 2.0f});  // nearer the camera, just beside the press
  auto* crateDrag = crate->addComponent<DragThrow>();
  auto* poleDrag = pole->addComponent<DragThrow>();
  frame();
  press(pixelOf({0.6f, 0, 0}));
  EXPECT_TRUE(crateDrag->MouseDown);
  EXPECT_FALSE(poleDrag->MouseDown);
}

}  // namespace
}  // namespace rd::test
