// A pinned item: the finger cannot pick it up, and a part held when the pin goes in is let go
// without a throw and stays Static.
#include "../interaction/play_fixture.h"
#include "sandbox/interaction/drag_throw.h"
#include "sandbox/tools/pinned.h"

namespace rd::test {
namespace {

using PinnedTest = PlayTest;

TEST_F(PinnedTest, APinnedItemStaysPutUnderTheFinger) {
  Object* item = make("Crate", {0, 0, 0});
  Object* part = box("Board", {0, 0, 0});
  part->setParent(item);
  part->addComponent<DragThrow>();
  frame();
  Pinned::freeze(*item, nullptr);
  press(pixelOf({0, 0, 0}));
  moveTo(pixelOf({2, 1, 0}));
  lift(pixelOf({2, 1, 0}));
  frame();
  EXPECT_NEAR(part->position().x, 0, 1e-4f);
  EXPECT_NEAR(part->position().y, 0, 1e-4f);
  EXPECT_EQ(body(part).bodyType(), RigidBody2D::BodyType::Static);
}

TEST_F(PinnedTest, APartHeldWhenThePinGoesInIsLetGoAndKeepsStill) {
  Object* item = make("Crate", {0, 0, 0});
  Object* part = box("Board", {0, 0, 0});
  part->setParent(item);
  auto* drag = part->addComponent<DragThrow>();
  frame();
  press(pixelOf({0, 0, 0}));
  moveTo(pixelOf({1, 0, 0}));
  ASSERT_EQ(body(part).bodyType(), RigidBody2D::BodyType::Kinematic) << "carried by the finger";
  Pinned& pin = Pinned::freeze(*item, nullptr);
  EXPECT_FALSE(drag->MouseDown);
  moveTo(pixelOf({3, 0, 0}));
  lift(pixelOf({3, 0, 0}));
  frame();
  EXPECT_NEAR(part->position().x, 1, 1e-3f) << "the finger's further moves do nothing";
  EXPECT_EQ(body(part).bodyType(), RigidBody2D::BodyType::Static);
  pin.unfreeze();
  frame();
  EXPECT_EQ(body(part).bodyType(), RigidBody2D::BodyType::Dynamic) << "its own type, not the carried one";
}

}  // namespace
}  // namespace rd::test
