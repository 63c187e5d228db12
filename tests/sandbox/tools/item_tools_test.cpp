// The item tools: pinning makes every body of the selected item Static and unpinning gives each its
// own type back; deleting takes the item out (and the controls off it); undo takes the steps back
// newest first, and a deleted item whose step falls off the history is destroyed.
#include "../sandbox_fixture.h"
#include "game/balance.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite.h"
#include "sandbox/tools/item_tools.h"
#include "sandbox/tools/pinned.h"

namespace rd::test {
namespace {

using Body = RigidBody2D::BodyType;

// Items are spawned through the real Manger, so the tests can compare its SpawnedItems list with
// what the tools have done to it.
class ItemToolsTest : public SandboxTest {
protected:
  // Runs start() first, because the helpers below dereference Manger::intence. The depth and the
  // pin sprite are set before the tools see their first frame.
  ItemTools& startTools(int depth = 10) {
    start();
    tools = engine.scene().createObject("ItemTools")->addComponent<ItemTools>();
    tools->HistoryDepth = depth;
    tools->PinMark = Sprite::placeholder("pin");
    frame();
    return *tools;
  }
  // Free catalogue entry 1 (a bare item), recorded by the tools on the next frame.
  Object* spawnItem() {
    Manger& m = *Manger::intence;
    m.SpawnThisItem(1, 0);
    frame();
    // New items are appended, so the last entry is the one just spawned. The pointer is borrowed
    // and dangles once the item is destroyed.
    return m.SpawnedItems.back().get();
  }
  // Hangs a body on an item that has already spawned, so pinning has to look for bodies when it
  // happens and not rely on those present at the spawn.
  static RigidBody2D* addBody(Object* item, const char* name, Body kind) {
    Object* part = item->scene().createObject(name, item);
    auto* body = part->addComponent<RigidBody2D>();
    body->setBodyType(kind);
    return body;
  }
  // Keeps the list's order, so comparing the result checks the places of the items as well as
  // which ones are there.
  std::vector<Object*> spawned() const {
    std::vector<Object*> out;
    for (const Ref<Object>& o : Manger::intence->SpawnedItems) out.push_back(o.get());
    return out;
  }

  // Belongs to the scene object that carries it; null until startTools has run.
  ItemTools* tools = nullptr;
};

// Freeze is a toggle: the first call pins the selected item and the second unpins it. One body is
// Dynamic and one Kinematic, so giving both the same type on unpinning would fail.
TEST_F(ItemToolsTest, PinningMakesEveryBodyStaticAndUnpinningGivesEachItsOwnType) {
  startTools();
  Object* item = spawnItem();
  RigidBody2D* loose = addBody(item, "Loose", Body::Dynamic);
  RigidBody2D* lift = addBody(item, "Lift", Body::Kinematic);
  // Pins the body while it is moving. Its type is checked afterwards, its speed is not.
  loose->setVelocity({3, 0});
  tools->select(item);
  tools->Freeze();
  frame();
  EXPECT_EQ(loose->bodyType(), Body::Static);
  EXPECT_EQ(lift->bodyType(), Body::Static);
  ASSERT_NE(Pinned::of(*loose->object().parent()), nullptr);
  EXPECT_NE(item->findChild("Pin"), nullptr) << "the pin mark";
  tools->Freeze();
  frame();
  EXPECT_EQ(loose->bodyType(), Body::Dynamic);
  EXPECT_EQ(lift->bodyType(), Body::Kinematic);
  EXPECT_EQ(Pinned::of(*item), nullptr);
  EXPECT_EQ(item->findChild("Pin"), nullptr);
}

TEST_F(ItemToolsTest, DeletingTheMainPlayerReleasesTheControlsAndUndoPutsItBackInItsPlace) {
  startTools();
  Manger& m = *Manger::intence;
  Object* first = spawnItem();
  m.SpawnThisItem(2, 0);  // the car
  frame();
  Object* car = m.SpawnedItems.back().get();
  // A third item puts the car in the middle. If undo merely appended it, the list would read
  // first, last, car instead of first, car, last.
  Object* last = spawnItem();
  m.ChangeMainPlayer(car);
  ASSERT_TRUE(screen().CarControll->activeSelf());
  // Deleting works on the selection and also clears it, along with MainPlayer and the car's
  // controls. Undo is checked for the item and its place, not for who is in control.
  tools->select(car);
  tools->Delete();
  frame();
  EXPECT_FALSE(car->activeSelf());
  EXPECT_EQ(spawned(), (std::vector<Object*>{first, last}));
  EXPECT_EQ(m.MainPlayer.get(), nullptr);
  EXPECT_FALSE(screen().CarControll->activeSelf());
  EXPECT_EQ(tools->selected(), nullptr);
  tools->Undo();
  frame();
  EXPECT_TRUE(car->activeSelf());
  EXPECT_EQ(spawned(), (std::vector<Object*>{first, car, last}));
}

TEST_F(ItemToolsTest, AKnockedRagdollDeletedAndBroughtBackStandsUpAgain) {
  startTools();
  Object* item = spawnItem();
  RigidBody2D* body = addBody(item, "Limb", Body::Dynamic);
  auto* limb = body->object().addComponent<Balance>();
  frame();
  limb->knockOver(1.0f);
  tools->select(item);
  tools->Delete();  // switching the item off stops the limb's get-up
  // Longer than the 1 second given to knockOver, so the moment for getting up passes while the
  // item is switched off.
  run(2.0f);
  tools->Undo();
  frame();
  EXPECT_TRUE(limb->enabled());  // it was due while the item was away
}

// Five steps are recorded: spawn a, spawn b, pin b, delete a, unpin b. Undoing walks them
// backwards and compares the whole list each time.
TEST_F(ItemToolsTest, UndoTakesBackSpawnsPinsAndDeletesNewestFirst) {
  startTools();
  Object* a = spawnItem();
  Object* b = spawnItem();
  RigidBody2D* body = addBody(b, "Body", Body::Dynamic);
  tools->select(b);
  tools->Freeze();
  tools->select(a);
  tools->Delete();
  tools->select(b);
  tools->Freeze();  // unpins
  frame();
  // These turn false once their objects are destroyed. The raw pointers a and b do not, and after
  // that serve only as addresses to compare.
  Ref<Object> refA = a, refB = b;
  struct After {
    const char* undone;
    std::vector<Object*> spawned;
    Body bodyOfB;
  };
  // Undoing the unpin makes b Static again while a is still deleted. Undoing the delete puts a
  // back in front of b, and undoing the pin frees the body. In the last two rows b is gone, so
  // their body type is not read.
  const After steps[] = {
      {"the unpin", {b}, Body::Static},
      {"the delete", {a, b}, Body::Static},
      {"the pin", {a, b}, Body::Dynamic},
      {"the second spawn", {a}, Body::Dynamic},
      {"the first spawn", {}, Body::Dynamic},
  };
  for (const After& s : steps) {
    ASSERT_TRUE(tools->canUndo()) << s.undone;
    tools->Undo();
    frame();
    EXPECT_EQ(spawned(), s.spawned) << "after undoing " << s.undone;
    // The body is destroyed together with b, so it may be read only while refB still holds.
    if (refB) {
      EXPECT_EQ(body->bodyType(), s.bodyOfB) << "after undoing " << s.undone;
    }
  }
  EXPECT_FALSE(refA) << "an undone spawn is gone";
  EXPECT_FALSE(refB);
  EXPECT_FALSE(tools->canUndo());
}

// With a depth of 5, the victim's spawn and delete plus four more spawns make six steps, so the
// victim's spawn step drops off and leaves the item alone. The fifth spawn pushes out the delete,
// and with it goes the last way to bring the item back.
TEST_F(ItemToolsTest, ADeletedItemIsDestroyedWhenItsStepFallsOffTheHistory) {
  startTools(5);
  Object* victim = spawnItem();
  tools->select(victim);
  tools->Delete();
  // Deleting just takes the item out of play; the object lives on for undo, which is what this
  // reference watches.
  Ref<Object> ref = victim;
  for (int i = 0; i < 4; ++i) spawnItem();
  EXPECT_TRUE(ref) << "five steps: the delete is still the oldest";
  spawnItem();
  frame();
  EXPECT_FALSE(ref);
  for (int i = 0; i < 5; ++i) tools->Undo();
  frame();
  EXPECT_TRUE(spawned().empty()) << "the five spawns are undone";
  EXPECT_FALSE(tools->canUndo());
}

}  // namespace
}  // namespace rd::test
