// Spawning from the item panel of the shipped sandbox: a tap spawns at the spawn point, a drag that
// leaves the panel brings the item out under the finger, carries it and sets it down unthrown.
#include <glm/geometric.hpp>

#include "../sandbox_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "sandbox/new_ui.h"
#include "sandbox/tools/item_bounds.h"
#include "sandbox/tools/panel_drag_spawn.h"

namespace rd::test {
namespace {

class PanelDragSpawnTest : public SandboxTest {
protected:
  PanelDragSpawnTest() : SandboxTest(RAGDOLL_SOURCE_ASSETS) {}

  // The sandbox with the item panel open on the props page; the pixel of the chair's button.
  Vec2 openProps() {
    EXPECT_TRUE(engine.loadSceneNow("Game"));
    run(2);  // the player lands and the follow camera settles: the world keeps still under the finger
    NewUI& ui = *engine.scene().findObjectOfType<NewUI>();
    ui.ItemShow();
    ui.AllItemShow(1);
    frame();
    const Rect r = component<RectTransform>("/Canvas/Items/Board/Scroll/Viewport/Props/Chair").screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  Object* onlySpawn() {
    const auto& items = Manger::intence->SpawnedItems;
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? nullptr : items.front().get();
  }
};

TEST_F(PanelDragSpawnTest, ATapStillSpawnsAtTheSpawnPoint) {
  Vec2 chair = openProps();
  press(chair);
  release(chair);
  Object* spawned = onlySpawn();
  ASSERT_NE(spawned, nullptr);
  Vec3 p = spawned->position(), spawnPoint = Manger::intence->Postion;
  EXPECT_NEAR(glm::distance(Vec2(p.x, p.y), Vec2(spawnPoint.x, spawnPoint.y)), 0, 0.2f);
}

TEST_F(PanelDragSpawnTest, ADragOutOfThePanelCarriesTheItemUnderTheFingerAndSetsItDown) {
  Vec2 at = openProps();
  press(at);
  // Out through the left edge of the panel, then on into the world.
  const Vec2 target{400, 300};
  for (Vec2 step : {Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0)})
    drag(at += step);
  const auto* spawner = engine.scene().findObjectOfType<PanelDragSpawn>();
  ASSERT_TRUE(spawner && spawner->carrying()) << "the chair comes out as the finger leaves the panel";
  Object* chair = onlySpawn();
  ASSERT_NE(chair, nullptr);
  for (int i = 1; i <= 10; ++i) drag(at + (target - at) * (i / 10.0f));
  frames(20);  // the finger rests before it lifts
  release(target);
  EXPECT_FALSE(spawner->carrying());
  const Vec3 finger = Camera::main()->screenToWorld(target);
  std::optional<Collider2D::Bounds> box = itemBounds(*chair);
  ASSERT_TRUE(box);
  Vec2 middle = (box->min + box->max) / 2.0f;
  EXPECT_NEAR(middle.x, finger.x, 0.05f);
  EXPECT_NEAR(middle.y, finger.y, 0.05f);
  auto* body = chair->getComponent<RigidBody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), RigidBody2D::BodyType::Dynamic);
  EXPECT_LT(glm::length(body->velocity()), 1.0f) << "set down, not thrown";
}

}  // namespace
}  // namespace rd::test
