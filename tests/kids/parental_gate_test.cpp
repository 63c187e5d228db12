// The grown-ups' button: a child's tap, or a hold let go too soon, stays in the kids' game; a
// two-second hold leaves for the entry scene.
#include "kids/button_script.h"
#include "kids/parental_gate.h"
#include "kids_fixture.h"

namespace rd::test {
namespace {

using ParentalGateTest = KidsTest;

TEST_F(ParentalGateTest, OnlyAHoldOfTwoSecondsLeaves) {
  engine.scene().setIdentity("ChooseLevel", 1);
  auto& gate = add<kids::ParentalGate>("GrownUps");
  Object* fill = engine.scene().createObject("Fill", &gate.object());
  auto* leave = engine.scene().createObject("Leave", &gate.object())->addComponent<kids::ButtonScript>();
  leave->buttonName = "btnBackHome";
  leave->setEnabled(false);
  gate.fill = fill;
  gate.leave = leave;
  engine.frame(kFrame);

  gate.onPointerDown(PointerEvent{});
  run(1.0f);
  EXPECT_NEAR(fill->localScale().x, 0.5f, 0.05f);
  gate.onPointerUp(PointerEvent{});
  EXPECT_EQ(fill->localScale().x, 0.0f);
  run(2.0f);
  EXPECT_EQ(engine.scene().name(), "ChooseLevel");

  gate.onPointerDown(PointerEvent{});
  run(2.1f);
  EXPECT_EQ(engine.scene().name(), "Entry");
}

}  // namespace
}  // namespace rd::test
