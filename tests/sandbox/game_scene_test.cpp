// The sandbox scene the game ships ("Game" in assets/): every catalogue entry, letter and ground
// piece spawns at the spawn point, the hub's map choice places that map, and a pile of everything
// runs without trouble.
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/services/ads_service.h"
#include "platform/ui/ui_image.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/new_ui.h"
#include "sandbox/tools/item_bounds.h"
#include "sandbox/vehicle_room.h"
#include "sandbox_fixture.h"
#include "shell/item_change.h"

namespace rd::test {
namespace {

class GameSceneTest : public SandboxTest {
protected:
  GameSceneTest() : SandboxTest(RAGDOLL_SOURCE_ASSETS) {}
  // The manager of the loaded scene; null (and a failure) when the scene does not load.
  Manger* startGame(int mapNumber = 0) {
    // The carrier has to exist before the load, since it brings the choice into the new scene. Map
    // numbers count from 1; 0 creates no carrier and leaves the choice to the scene.
    if (mapNumber) engine.scene().createObject("Hub Carrier")->addComponent<ItemChange>()->MapNumber = mapNumber;
    EXPECT_TRUE(engine.loadSceneNow("Game"));
    engine.frame(kFrame);
    return Manger::intence.get();
  }
};

TEST_F(GameSceneTest, EveryCatalogueEntryLetterAndGroundPieceSpawns) {
  Manger* manager = startGame();
  ASSERT_NE(manager, nullptr);
  Manger& m = *manager;
  EXPECT_GE(m.SpawnItems.size(), 16u);
  EXPECT_EQ(m.BuyItems.size(), 21u);
  EXPECT_EQ(m.EpicCharactor.size(), 21u);
  EXPECT_GE(m.Maps.size(), 4u);
  // Opened before the first spawn so that a failed creation in any of the loops below is caught.
  LogCapture log;
  const int items = static_cast<int>(m.SpawnItems.size());
  for (int i = 0; i < items; ++i) m.SpawnThisItem(i, 0);
  for (int i = 0; i < 21; ++i) {
    // Two spawns per round, so this loop adds 42 entries after the catalogue items.
    m.SpawnBuyItem(i);
    m.SpawnBuyCharactor(i);
  }
  // Letter i lands at index items + 42 + i, which puts Z, letter 25, at items + 42 + 25.
  for (int i = 0; i < 26; ++i) m.SpawnAlfabits(i);
  UIForFreeToPlay& ui = *engine.scene().findObjectOfType<UIForFreeToPlay>();
  int grounds = 0;
  engine.scene().forEachObject([&](Object& o) {
    // The ground buttons are recognised by their size names together with an image. The count of 4
    // afterwards shows that each name matched once or that nothing extra slipped in.
    if (o.getComponent<UiImage>() && (o.name() == "0.5" || o.name() == "1" || o.name() == "1.5" || o.name() == "2")) {
      ui.SpawnGround(&o);
      ++grounds;
    }
  });
  EXPECT_EQ(grounds, 4);
  ASSERT_EQ(m.SpawnedItems.size(), static_cast<size_t>(items + 21 + 21 + 26 + 4)) << log.text();
  for (auto& item : m.SpawnedItems) ASSERT_TRUE(item) << "a spawn went missing";
  EXPECT_FALSE(log.contains("Cannot create")) << log.text();
  // Each letter block shows its own letter.
  Object* z = m.SpawnedItems[items + 42 + 25].get();
  EXPECT_EQ(z->getComponent<SpriteRenderer>()->sprite->name(), "sprites/letters/Z.svg");
  // The whole pile settles for a few seconds.
  for (int f = 0; f < 180; ++f) engine.frame(kFrame);
}

TEST_F(GameSceneTest, VehiclesSpawnedOneAfterAnotherStandSideBySideAndNoneBlowsUp) {
  Manger& m = *startGame();
  std::vector<int> vehicles;
  for (int i = 0; i < static_cast<int>(m.SpawnItems.size()) && vehicles.size() < 3; ++i) {
    // Finds the first three vehicles by building each entry far below the world, testing it and
    // destroying it again, so the test does not depend on catalogue positions.
    Object* probe = engine.instantiate(m.SpawnItems[i].name, Vec3(0, -500, 0), Quat(1, 0, 0, 0));
    if (isVehicle(*probe)) vehicles.push_back(i);
    engine.scene().destroy(probe);
  }
  ASSERT_EQ(vehicles.size(), 3u);
  m.SpawnThisItem(0, 0);  // a ragdoll at the spawn point: the first vehicle may still land on him
  for (int i : vehicles) {
    m.SpawnThisItem(i, 0);
    run(0.3f);
  }
  run(8.0f);  // long past the fresh vehicle's grace
  ASSERT_EQ(m.SpawnedItems.size(), 4u);
  std::vector<Collider2D::Bounds> boxes;
  // Starts at 1 because entry 0 is the ragdoll.
  for (size_t k = 1; k < 4; ++k) {
    Object* car = m.SpawnedItems[k].get();
    ASSERT_TRUE(car && car->activeInHierarchy()) << "vehicle " << k << " blew up";
    boxes.push_back(*itemBounds(*car));
  }
  // Compares the pairs 0-1, 0-2 and 1-2 by their x ranges alone. A car lying on top of another
  // overlaps in x and fails, whatever its height.
  for (size_t a = 0; a < 3; ++a)
    for (size_t b = a + 1; b < 3; ++b)
      EXPECT_TRUE(boxes[a].max.x < boxes[b].min.x || boxes[b].max.x < boxes[a].min.x) << a << " stands on " << b;
}

TEST_F(GameSceneTest, TheMapChosenInTheHubIsPlacedWithTheMainPlayerOnIt) {
  Manger* manager = startGame(3);
  ASSERT_NE(manager, nullptr);
  Manger& m = *manager;
  Object* map = nullptr;
  for (Object* root : engine.scene().roots())
    if (root->name() == "Snow") map = root;
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->position(), Vec3(0.0f));
  // Choice 3 is entry 2 of the list, as the choice counts from 1.
  EXPECT_EQ(m.MainPlayer->position(), m.Maps[2].PlayerPostion);
}

TEST_F(GameSceneTest, TheBackKeyClosesAPanelThenPausesThenGoesToTheHub) {
  ASSERT_NE(startGame(), nullptr);
  auto shown = [&](const char* path) {
    Object* o = engine.scene().find(path);
    return o && o->activeInHierarchy();
  };
  // One press of the key is a down and an up event with a frame after each, so the game handles
  // them separately.
  auto back = [&] {
    for (bool pressed : {true, false}) {
      InputEvent e;
      e.kind = InputEvent::Kind::Key;
      e.name = "Escape";
      e.pressed = pressed;
      engine.inputEvent(e);
      engine.frame(kFrame);
    }
  };
  engine.scene().findObjectOfType<NewUI>()->ItemShow();
  engine.frame(kFrame);
  ASSERT_TRUE(shown("/Canvas/Items"));
  back();
  EXPECT_FALSE(shown("/Canvas/Items"));
  EXPECT_FALSE(shown("/Canvas/Pause"));
  back();
  EXPECT_TRUE(shown("/Canvas/Pause"));
  back();
  // Gives the scene change a further frame to take effect before the name is read.
  engine.frame(kFrame);
  EXPECT_NE(engine.scene().name(), "Game");
}

TEST_F(GameSceneTest, TheBannerHidesOverThePadsAndReturnsWhenNobodyIsControlled) {
  Manger* m = startGame();
  ASSERT_NE(m, nullptr);
  engine.frame(kFrame);
  EXPECT_TRUE(ads().bannerOnScreen()) << "the plain view shows it";
  ASSERT_TRUE(m->MainPlayer);
  m->ChangeMainPlayer(m->MainPlayer.get());
  // Checked without a frame in between: the banner must follow the change of player within the
  // call itself.
  EXPECT_FALSE(ads().bannerOnScreen()) << "the pads are where the banner would be";
  m->ChangePlayerEvent();
  EXPECT_TRUE(ads().bannerOnScreen());
}

}  // namespace
}  // namespace rd::test
