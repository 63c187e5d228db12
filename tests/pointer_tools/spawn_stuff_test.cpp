// The item buttons on a computer (choose, then E places at the pointer) and on a phone (placed at
// once in the middle of the view), and the tick on the chosen kind's button.
#include "platform/ui/button.h"
#include "pointer_tools/chosen_item_marks.h"
#include "pointer_tools/spawn_stuff.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using pointer_tools::ChosenItemMarks;
using pointer_tools::SpawnStuff;

// Wires a SpawnStuff to four item templates and four buttons, then invokes the buttons directly
// and looks for the placed objects in the scene. On a computer a button only sets the chosen kind,
// and E later places it at the pointer; on a phone the button places the item itself. The base
// fixture selects the desktop platform and clears the override afterwards, so a test may switch it
// freely.
class SpawnStuffTest : public PointerToolsTest {
protected:
  SpawnStuffTest() {
    // Off the origin, so an item placed at the world's centre is not mistaken for one placed at
    // the centre of the view.
    camera->object().setPosition({1, 2, -300});
    spawner = make("Playground")->addComponent<SpawnStuff>();
    spawner->brickMold = {"pointer_tools/brick"};
    spawner->concreteMold = {"pointer_tools/concrete"};
    spawner->gunMold = {"pointer_tools/pistol"};
    spawner->akMold = {"pointer_tools/rifle"};
    spawner->brickbtn = make("Brick")->addComponent<Button>();
    spawner->concretebtn = make("Concrete")->addComponent<Button>();
    spawner->gunbtn = make("Pistol")->addComponent<Button>();
    spawner->akbtn = make("Rifle")->addComponent<Button>();
    frame();
  }
  int count(const std::string& name) {
    int n = 0;
    // The button objects bear the same names as the items, so only those with a rigid body count.
    engine.scene().forEachObject([&](Object& o) { n += o.name() == name && o.getComponent<RigidBody2D>(); });
    return n;
  }
  SpawnStuff* spawner = nullptr;
};

TEST_F(SpawnStuffTest, OnAComputerAButtonChoosesAndEPlacesOneAtThePointer) {
  moveTo(pixelOf({3, -1, 0}));
  spawner->brickbtn->onClick.invoke();
  EXPECT_EQ(count("Brick"), 0) << "the button only chooses";
  EXPECT_TRUE(spawner->bricks);
  tap("E");
  ASSERT_EQ(count("Brick"), 1);
  Object* brick = nullptr;
  engine.scene().forEachObject([&](Object& o) {
    if (o.name() == "Brick" && o.getComponent<RigidBody2D>()) brick = &o;
  });
  EXPECT_NEAR(brick->position().x, 3, 0.05f);
  EXPECT_NEAR(brick->position().y, -1, 0.05f);
  // The pointer is kept in world units, not pixels.
  EXPECT_NEAR(spawner->mousePos.x, 3, 1e-3f);

  // Choosing another kind drops the first: one item a press.
  spawner->akbtn->onClick.invoke();
  EXPECT_FALSE(spawner->bricks);
  tap("E");
  tap("E");
  EXPECT_EQ(count("Brick"), 1);
  // Two presses, two rifles: the choice outlasts a placement, while the brick count above stays at
  // one.
  EXPECT_EQ(count("Rifle"), 2);
}

TEST_F(SpawnStuffTest, OnAPhoneAButtonPlacesAtTheCentreOfTheViewAndEDoesNothing) {
  // Switched after the spawner has already run a frame on the desktop setting, so the platform has
  // to be looked up at the click.
  setPlatformOverride(PlatformOverride::Mobile);
  struct Case {
    Button* button;
    const char* name;
  };
  const Case cases[] = {{spawner->brickbtn.get(), "Brick"}, {spawner->concretebtn.get(), "Concrete"},
                        {spawner->gunbtn.get(), "Pistol"}, {spawner->akbtn.get(), "Rifle"}};
  for (const Case& c : cases) {
    c.button->onClick.invoke();
    Object* placed = nullptr;
    engine.scene().forEachObject([&](Object& o) {
      if (o.name() == c.name && o.getComponent<RigidBody2D>()) placed = &o;
    });
    ASSERT_NE(placed, nullptr) << c.name;
    // No frame has run since the click, so physics cannot have moved the item and exact equality
    // holds. The depth is 0, not the camera's -300.
    EXPECT_EQ(placed->position(), Vec3(1, 2, 0)) << c.name;
    tap("E");
    EXPECT_EQ(count(c.name), 1) << c.name;
  }
  // Placing at once leaves no kind chosen, which is why E added nothing.
  EXPECT_FALSE(spawner->bricks || spawner->concrete || spawner->gun || spawner->ak);
}

TEST_F(SpawnStuffTest, TheChosenKindsButtonWearsTheOnlyTick) {
  auto* ticks = make("Ticks")->addComponent<ChosenItemMarks>();
  ticks->spawner = spawner;
  // The order matters: brick 0, concrete 1, pistol 2, rifle 3, matching the tick numbers in the
  // cases below.
  for (const char* name : {"Brick tick", "Concrete tick", "Pistol tick", "Rifle tick"})
    ticks->marks.push_back(make(name));
  struct Case {
    Button* button;
    int tick;
  };
  const Case cases[] = {{spawner->gunbtn.get(), 2}, {spawner->brickbtn.get(), 0}, {spawner->akbtn.get(), 3}};
  for (const Case& c : cases) {
    c.button->onClick.invoke();
    // The ticks are read after a frame, which gives the marks a chance to follow the new choice.
    frame();
    // All four are checked each time, so a tick left on from the previous choice fails as surely
    // as a missing one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ticks->marks[i]->activeSelf(), i == c.tick) << c.tick << " " << i;
  }
}

}  // namespace
}  // namespace rd::test
