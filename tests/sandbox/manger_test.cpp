// The sandbox manager: spawning at the spawn point, the map chosen in the hub, and the choice of the
// main player with the one control pad that fits it.
#include <functional>

#include "platform/core/log.h"
#include "platform/physics/outline_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/alfabit.h"
#include "sandbox/follow_camera.h"
#include "sandbox/interaction/ground_drag.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox_fixture.h"
#include "shell/item_change.h"

namespace rd::test {
namespace {

using ManagerTest = SandboxTest;

// Drives the manager and the screen's UI object, then checks what is left behind: the list of
// spawned objects, the log, the pads and the camera's target. The item numbers and counts below
// are those of the fixture's small catalogues. Several checks pick objects out of SpawnedItems by
// position, which relies on each spawn being appended in call order. expectAt() compares positions
// within 0.0001, and its null check ends only the helper, not the calling test.
void expectAt(const Object* o, Vec3 p) {
  ASSERT_NE(o, nullptr);
  EXPECT_NEAR(o->position().x, p.x, 1e-4);
  EXPECT_NEAR(o->position().y, p.y, 1e-4);
  EXPECT_NEAR(o->position().z, p.z, 1e-4);
}

TEST_F(ManagerTest, EverySpawnLandsOnTheSpawnPointTenUnitsNearerAndIsRecordedInOrder) {
  Manger& m = start();
  // The spawn methods are mixed so that the names below can prove the order. Counting from 0, call
  // 1 is buy item 1, the car, call 4 is a letter and call 6 is catalogue item 3, the tank.
  const std::vector<std::function<void()>> spawns = {
      [&] { m.SpawnThisItem(1, 0); }, [&] { m.SpawnBuyItem(1); },      [&] { m.SpawnBuyCharactor(0); },
      [&] { m.SpawnNormalCharactor(2); }, [&] { m.SpawnAlfabits(0); }, [&] { m.SpawnThisItem(2, 0); },
      [&] { m.SpawnThisItem(3, 0); }, [&] { m.SpawnBuyItem(0); },      [&] { m.SpawnThisItem(0, 1); },
      [&] { m.SpawnAlfabits(1); }};
  for (auto& spawn : spawns) spawn();
  ASSERT_EQ(m.SpawnedItems.size(), 10u);
  for (auto& item : m.SpawnedItems) expectAt(item.get(), {3, 12, 10});
  EXPECT_EQ(m.Postion, Vec3(3, 12, 10));
  EXPECT_EQ(m.SpawnedItems[1]->name(), "Car");
  EXPECT_EQ(m.SpawnedItems[4]->name(), "Letter");
  EXPECT_EQ(m.SpawnedItems[6]->name(), "Tank");
}

TEST_F(ManagerTest, ARagdollIsLoggedAndDressedInTheSkinAskedFor) {
  Manger& m = start();
  LogCapture log;
  m.SpawnThisItem(0, 3);
  std::string text = log.text();
  // The line break keeps 3 from matching 30. The skin line is searched for from this point on, so
  // it has to come after the spawn line.
  size_t spawned = text.find("Spawn Charactor = 3\n");
  ASSERT_NE(spawned, std::string::npos) << text;
  EXPECT_NE(text.find("ChangeSkin = 3", spawned), std::string::npos) << text;

  log.clear();
  m.SpawnNormalCharactor(2);
  EXPECT_TRUE(log.contains("Spawn Charactor = 2\n"));
  EXPECT_FALSE(log.contains("ChangeSkin"));

  log.clear();
  m.SpawnThisItem(1, 3);  // not a ragdoll: no skin, no line
  EXPECT_FALSE(log.contains("Spawn Charactor"));
}

TEST_F(ManagerTest, AnIndexOutsideACatalogueSpawnsNothingAndSaysWhich) {
  Manger& m = start();
  struct Case {
    std::function<void()> spawn;
    const char* line;
  } cases[] = {
      {[&] { m.SpawnThisItem(5, 0); }, "Manger: SpawnItems has no entry 5 (5 entries)"},
      {[&] { m.SpawnThisItem(-1, 0); }, "Manger: SpawnItems has no entry -1 (5 entries)"},
      {[&] { m.SpawnBuyItem(2); }, "Manger: BuyItems has no entry 2 (2 entries)"},
      {[&] { m.SpawnBuyCharactor(1); }, "Manger: EpicCharactor has no entry 1 (1 entries)"},
      {[&] { m.SpawnAlfabits(26); }, "Alfabit: no letter 26 (2 letters)"},
  };
  // A new capture for each case keeps a line logged by an earlier one from counting. The list
  // bounds are tried right at the edge: 5 in a list of 5 is already outside.
  for (auto& c : cases) {
    LogCapture log;
    c.spawn();
    EXPECT_TRUE(log.contains(c.line)) << log.text();
  }
  EXPECT_EQ(m.SpawnedItems.size(), 1u);  // only the letter block, which keeps its first letter
}

// SpawnGround takes an image object and reads the scale from its name, so "1.5" gives a scale of
// 1.5 on all axes, while "big" gives a log line and no object. The piece lies at y = 12 - 10 = 2.
TEST_F(ManagerTest, AGroundPieceIsStaticGroundOfTheImagesScaleTenUnitsBelowTheSpawnPoint) {
  Manger& m = start();
  // Opened first, so that the check below sees the panel being closed and not one that was never
  // open.
  screen().ItemsUI->setActive(true);
  screen().SpawnGround(&find("/Canvas/Items/Page 1/1.5"));
  ASSERT_EQ(m.SpawnedItems.size(), 1u);
  Object* ground = m.SpawnedItems[0].get();
  EXPECT_EQ(ground->name(), "Ground");
  expectAt(ground, {3, 2, 10});
  EXPECT_EQ(ground->localScale(), Vec3(1.5f));
  auto* renderer = ground->getComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sprite->name(), "sprites/ground.svg");
  EXPECT_NE(ground->getComponent<OutlineColliderGenerator>(), nullptr);
  EXPECT_NE(ground->getComponent<GroundDrag>(), nullptr);
  EXPECT_EQ(ground->getComponent<RigidBody2D>(), nullptr);
  // The spawn button closes the item panel and shows its open button.
  EXPECT_FALSE(screen().ItemsUI->activeSelf());
  EXPECT_TRUE(find("/Canvas/Open Items").activeSelf());

  LogCapture log;
  screen().SpawnGround(&find("/Canvas/Items/Page 1/big"));
  EXPECT_TRUE(log.contains("the ground image 'big' is not named by its scale")) << log.text();
  EXPECT_EQ(m.SpawnedItems.size(), 1u);
}

TEST_F(ManagerTest, ALetterBlockShowsItsLetterAndSwapsItsColliderKeepingTheMaterial) {
  Manger& m = start();
  m.SpawnAlfabits(1);
  Object* block = m.SpawnedItems.at(0).get();
  EXPECT_EQ(block->getComponent<SpriteRenderer>()->sprite->name(), "sprites/b.svg");
  // The first collider stays on the block but switched off, and the one for the new letter comes
  // after it, so the order of this list tells them apart.
  auto colliders = block->getComponents<PolygonCollider2D>();
  ASSERT_EQ(colliders.size(), 2u);
  EXPECT_FALSE(colliders[0]->enabled());
  EXPECT_TRUE(colliders[1]->enabled());
  EXPECT_FLOAT_EQ(colliders[1]->friction(), 0.9f);
}

TEST_F(ManagerTest, TheMapChosenInTheHubIsPlacedAndTheMainPlayerStandsWhereItSays) {
  struct Case {
    bool carrier;
    int mapNumber;
    const char* placed;  // root name of the map, or null for none
    Vec3 player;
  } cases[] = {
      {false, 1, nullptr, {0, 0, 0}},
      {true, 0, nullptr, {0, 0, 0}},
      {true, -2, nullptr, {0, 0, 0}},
      {true, 1, "Meadow", {-5, 1, 10}},
      {true, 2, "Desert", {7, 2, 10}},
      {true, 3, nullptr, {0, 0, 0}},  // past the list: said once, scene as authored
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.mapNumber);
    // Each case has its own engine because the map is placed while the scene starts. The carrier
    // has to exist before the load for its number to be read. Map numbers count from 1, so 0 and
    // below choose none.
    Engine e(sandboxFixtureAssets());
    if (c.carrier) e.scene().createObject("Carrier")->addComponent<ItemChange>()->MapNumber = c.mapNumber;
    ASSERT_TRUE(e.loadSceneNow("Sandbox"));
    e.frame(kFrame);
    for (const char* map : {"Meadow", "Desert"}) {
      Object* o = e.scene().find(map);
      // `placed` is tested before it is compared, because a string cannot be compared with a null
      // pointer. Both maps are looked up in each case, so the one not chosen must be absent.
      EXPECT_EQ(o != nullptr, c.placed && std::string(map) == c.placed) << map;
      if (o) {
        EXPECT_EQ(o->position(), Vec3(0.0f));
      }
    }
    expectAt(e.scene().find("Player"), c.player);
    e.shutdown();
  }
}

TEST_F(ManagerTest, TheNewMainPlayerGetsTheOnePadThatFitsItAndTheCamera) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  struct Case {
    int item;
    Object* pad;
    bool nowPlayer;
  } cases[] = {
      {0, ui.RegdollControll.get(), false},  // walks: the ragdoll pad
      {2, ui.CarControll.get(), false},       // drives: the car pad
      {3, ui.BarrelMove.get(), true},         // a turret: the barrel slider
      {4, ui.SpicalPower.get(), true},        // a turret with a power: the power button comes first
      {1, nullptr, false},                    // a prop: nothing, and the camera follows it whole
  };
  Object* pads[] = {ui.RegdollControll.get(), ui.CarControll.get(), ui.BarrelMove.get(), ui.SpicalPower.get()};
  for (auto& c : cases) {
    SCOPED_TRACE(c.item);
    m.SpawnThisItem(c.item, 0);
    Object* player = m.SpawnedItems.back().get();
    // Cleared by hand, so that the turret of one case cannot be taken for the answer of the next,
    // as with item 4 followed by item 1.
    ui.NowPlayer.reset();
    m.ChangeMainPlayer(player);
    EXPECT_EQ(m.MainPlayer.get(), player);
    // The camera is expected on the second child of a player that has at least two, and otherwise
    // on the player itself.
    EXPECT_EQ(m.Cam->Follow.get(), player->childCount() > 1 ? player->child(1) : player);
    for (Object* pad : pads) EXPECT_EQ(pad->activeSelf(), pad == c.pad) << pad->name();
    EXPECT_EQ(ui.NowPlayer.get(), c.nowPlayer ? player : nullptr);
  }
}

TEST_F(ManagerTest, ChoosingARagdollAfterACarLeavesOnlyTheRagdollPadAndTheCarLetsGo) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  m.SpawnThisItem(2, 0);
  Object* car = m.SpawnedItems.back().get();
  m.SpawnThisItem(0, 0);
  Object* ragdoll = m.SpawnedItems.back().get();
  engine.frame(kFrame);  // their controllers start and subscribe
  // The car is chosen first so that it has the control when the ragdoll takes over.
  m.ChangeMainPlayer(car);
  m.ChangeMainPlayer(ragdoll);
  EXPECT_FALSE(car->getComponent<carControllers>()->enabled());
  EXPECT_TRUE(ui.RegdollControll->activeSelf());
  EXPECT_FALSE(ui.CarControll->activeSelf());
}

TEST_F(ManagerTest, ReleasingControlHidesEveryPadAndStopsEveryControllerButKeepsTheMainPlayer) {
  Manger& m = start();
  UIForFreeToPlay& ui = screen();
  m.SpawnThisItem(0, 0);
  m.SpawnThisItem(2, 0);
  engine.frame(kFrame);
  Object* car = m.SpawnedItems[1].get();
  m.ChangeMainPlayer(car);
  m.ChangePlayerEvent();
  for (Object* pad : {ui.RegdollControll.get(), ui.CarControll.get(), ui.BarrelMove.get(), ui.SpicalPower.get()})
    EXPECT_FALSE(pad->activeSelf()) << pad->name();
  for (auto& item : m.SpawnedItems) {
    // getComponent gives null for a controller the item does not have, so one loop can check both
    // the ragdoll and the car.
    std::vector<Component*> controllers{item->getComponent<MovementStick>(), item->getComponent<carControllers>()};
    for (Component* controller : controllers)
      if (controller) {
        EXPECT_FALSE(controller->enabled()) << item->name();
      }
  }
  EXPECT_EQ(m.MainPlayer.get(), car);
}

}  // namespace
}  // namespace rd::test
