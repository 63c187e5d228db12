// Both runner scenes driven by a finger: the start, the spawn timing of the pool, the levels, the
// death and its one payment, the replay reload, and the ragdolls' parts.
#include <cmath>

#include "platform/physics/collision.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "runner/body_parts.h"
#include "runner/chest_part.h"
#include "runner/event_script.h"
#include "runner/player_control.h"
#include "runner/player_fall.h"
#include "runner/rounding.h"
#include "runner/ui_manager.h"
#include "runner_fixture.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using runner::GAMESTATE;
using runner::GameController;
using runner::PlayerControl;

// Counts the pool's groups that are switched on; an empty slot counts as zero.
int activeGroups(const GameController& c) {
  int n = 0;
  for (auto& g : c.EnemiesArray()) n += g && g->activeSelf();
  return n;
}

// Entries i and i + 10 carry the same tag, so index 0 and index 10 are both "Group1", yet they
// must be separate objects.
TEST_F(RunnerTest, ThePoolHoldsTwoOfEveryGroupAndPlayBeginsWithThreeOpeningGroups) {
  GameController& c = start("FlyMod");
  EXPECT_EQ(c.GameState, GAMESTATE::START);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(c.EnemiesArray()[i]) << i;
    EXPECT_EQ(c.EnemiesArray()[i]->tag(), "Group" + std::to_string(i % 10 + 1));
  }
  EXPECT_NE(c.EnemiesArray()[0], c.EnemiesArray()[10]);
  EXPECT_EQ(activeGroups(c), 0);

  pressStart();
  EXPECT_EQ(c.GameState, GAMESTATE::PLAY);
  EXPECT_EQ(activeGroups(c), 3);
  // The heights are compared with the first group's at the same moment, so it does not matter how
  // far the groups have moved since play began.
  const float y0 = c.EnemiesArray()[0]->position().y;
  EXPECT_NEAR(c.EnemiesArray()[1]->position().y, y0 + 10, 1e-3);
  EXPECT_NEAR(c.EnemiesArray()[2]->position().y, y0 + 20, 1e-3);
  EXPECT_TRUE(c.m_wait);  // the first random group is on its way
}

// Measures the wait from the frame play begins to the frame the first drawn group appears, then
// checks one later delay directly.
TEST_F(RunnerTest, TheFirstRandomGroupComesAfterItsOwnDelayAndLaterOnesAfterTheLevelsTable) {
  GameController& c = start("FlyMod");
  disarm(c);
  // The press is sent without `pressStart`, whose fixed second of running would hide the moment
  // play begins.
  finger(InputEvent::Kind::Down, 360, 1000);
  while (c.GameState != GAMESTATE::PLAY && engine.time().timeSinceLevelLoad < 5) engine.frame(kFrame);
  // The clock starts here. The loops that follow wait for the spawn to be announced and then to
  // finish, with limits of 1 s and 30 s so that a spawn that never comes fails the test instead of
  // hanging it.
  const double began = engine.time().timeSinceLevelLoad;
  while (!c.m_wait && engine.time().timeSinceLevelLoad - began < 1) engine.frame(kFrame);
  while (c.m_wait && engine.time().timeSinceLevelLoad - began < 30) engine.frame(kFrame);
  ASSERT_FALSE(c.m_wait);
  const int first = [&] {
    for (int i = 0; i < 20; ++i)
      if (c.m_lastBornEnemy == c.EnemiesArray()[i]) return i;
    return -1;
  }();
  // Entries 0 to 2 are the opening groups and still active, so the draw can only give 3 or more;
  // -1 would mean the last born group is not in the pool.
  ASSERT_GE(first, 3);
  // Waiting frame by frame overshoots a little, hence the 0.1 s margin.
  EXPECT_NEAR(engine.time().timeSinceLevelLoad - began, runner::firstSpawnDelay(first), 0.1);

  // A group 2 after a group 6 waits t0 of level 1: 9 seconds.
  c.m_lastBornEnemy = c.EnemiesArray()[5];
  EXPECT_FLOAT_EQ(c.SetTimeToSpawn(1), 9);
  // Index 11 is the second copy of group 2, so it has to wait as long as index 1.
  EXPECT_FLOAT_EQ(c.SetTimeToSpawn(11), 9);
}

// Sets the distance just short of each threshold and lets the run itself carry it across, since
// the level changes as the distance grows.
TEST_F(RunnerTest, DistanceStepsTheLevelAt500And1000And1500AndShowsTheEffectAtEvery100) {
  GameController& c = start("FlyMod");
  disarm(c);
  pressStart();
  Object* effect = c.effect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->activeSelf());  // distance 0 shows nothing
  struct Case {
    float from;
    int level;
    float speed;
  } cases[] = {{495, 1, 2}, {499.8f, 2, 2.5f}, {999.8f, 3, 3}, {1499.8f, 4, 3.5f}};
  for (const Case& k : cases) {
    // From 499.8 a tenth of a second is enough to pass 500, while from 495 it is not, which pins
    // the step to the threshold.
    c.m_movedDistance = k.from;
    run(0.1f);
    EXPECT_EQ(c.level(), k.level) << k.from;
    EXPECT_FLOAT_EQ(c.SpeedRunDown, k.speed) << k.from;
  }
  EXPECT_TRUE(effect->activeSelf());  // 1500 is a multiple of 100
  // The effect hides itself after a while; 2.6 s is long enough for that and too short to reach
  // 1600 and show it again.
  run(2.6f);
  EXPECT_FALSE(effect->activeSelf());
  // The label shows the distance rounded to a whole number with halves going to the even side, as
  // the stored scores do.
  EXPECT_EQ(engine.scene().find("/Canvas/Screens/Distance")->getComponent<UiText>()->text,
            std::to_string(static_cast<int>(runner::roundHalfEven(c.MovedDistance()))));
}

// The finger is placed in world units and turned into pixels, so the test holds for whatever view
// size the scene uses.
TEST_F(RunnerTest, ThePlayerFliesAboveTheFingerAndStaysOnScreen) {
  disarm(start("FlyMod"));
  pressStart();
  Object& player = at("/Player");
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const float offset = player.getComponent<PlayerControl>()->FingerOffset;
  const OrthoView view = camera->view();
  // An orthographic size is half the view's height; times the aspect ratio it gives half the
  // width.
  const Vec2 half{view.orthographicSize * view.aspect(), view.orthographicSize};
  // Where the finger goes, in the world: inside the view, and off each side of it.
  const Vec2 fingers[] = {{0.5f, -3}, {-40, 0}, {40, 40}, {0, -40}, {-2, 2}};
  for (const Vec2& at : fingers) {
    const Vec2 pixel = camera->worldToScreen({at.x, at.y, 0});
    finger(InputEvent::Kind::Move, pixel.x, pixel.y);
    engine.frame(kFrame);
    const Vec3 p = player.position();
    EXPECT_LE(std::fabs(p.x - view.center.x), half.x) << at.x;
    EXPECT_LE(std::fabs(p.y - view.center.y), half.y) << at.y;
    // Off-screen fingers have the player held at the edge, so an exact position is expected only
    // for the two points inside the view.
    if (std::fabs(at.x) < 5 && std::fabs(at.y) < 5) {
      // In the same frame, held above the finger.
      EXPECT_NEAR(p.x, at.x, 1e-3);
      EXPECT_NEAR(p.y, at.y + offset, 1e-3);
    }
  }
}

// A real collision ends this run, then a second death is forced to show that the payment is not
// repeated.
TEST_F(RunnerTest, TouchingAnEnemyEndsTheRunStoresTheScoresAndPaysOnce) {
  keys::kBestScore.write(37);
  keys::kCoins.write(100);
  GameController& c = start("FlyMod");
  pressStart();
  c.m_movedDistance = 20.5f;
  Object& player = at("/Player");
  // The opening group's first saw flies into the player.
  Object* saw = c.EnemiesArray()[0]->child(0);
  ASSERT_NE(saw, nullptr);
  // Moving the group by the saw's local offset puts the saw itself on the player: with the player
  // at (0, -3) and the saw at (2, 1) in its group, the group goes to (-2, -4). This holds while
  // the group is neither turned nor scaled.
  c.EnemiesArray()[0]->setPosition(player.position() - saw->localPosition());
  run(0.1f);
  EXPECT_EQ(c.GameState, GAMESTATE::OVER);
  // The run stops where it was hit: 20.5 rounds to the even 20.
  EXPECT_FLOAT_EQ(c.MovedDistance(), 20.5f);
  EXPECT_FLOAT_EQ(keys::kLastScore.read(), 20);
  // A run of 20 does not beat the stored 37, so the best score is left alone.
  EXPECT_FLOAT_EQ(keys::kBestScore.read(), 37);
  // The run pays its rounded distance: 100 + 20 = 120.
  EXPECT_EQ(keys::kCoins.read(), 120);
  EXPECT_EQ(at("/Canvas/Screens/Scores/Current").getComponent<UiText>()->text, "20$");
  EXPECT_EQ(at("/Canvas/Screens/Scores/Best").getComponent<UiText>()->text, "Best Score: 37");
  // Later deaths of the same run pay nothing more.
  PlayerControl::Instance->Die();
  run(0.5f);
  EXPECT_EQ(keys::kCoins.read(), 120);
  // The game-over screen appears with a delay, so it is checked well after the death.
  run(1.0f);
  EXPECT_TRUE(at("/Canvas/Screens/GameOver").activeSelf());
  EXPECT_TRUE(at("/Canvas/Screens/Face/Mouth").activeSelf());
  EXPECT_FALSE(at("/Canvas/Screens/Face/Hurt").activeSelf());
}

// Follows one session through a replay and back out, since the controller, the player and the UI
// are reached through static instances that a scene change has to renew or clear.
TEST_F(RunnerTest, ReplayReloadsTheSceneWithAWorkingControllerAndBackReturnsToTheFirstSceneInLandscape) {
  GameController& first = start("FlyMod");
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Portrait);
  pressStart();
  PlayerControl::Instance->Die();
  // `pressStart` leaves the finger down; lifting it makes the next press a new one.
  finger(InputEvent::Kind::Up, 360, 1000);
  run(1.5f);
  ASSERT_EQ(first.GameState, GAMESTATE::OVER);
  InputEvent click;
  click.kind = InputEvent::Kind::Click;
  // Buttons are clicked by their path in the scene, with no pixel position.
  click.name = "/Canvas/Screens/GameOver/Replay";
  engine.inputEvent(click);
  run(0.1f);
  // The reload replaces the controller, so it is fetched again and `first` must not be used from
  // here on.
  GameController* again = GameController::Instance.get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GameState, GAMESTATE::START);
  ASSERT_TRUE(PlayerControl::Instance);
  ASSERT_TRUE(runner::UIManager::Instance);
  pressStart();
  EXPECT_EQ(again->GameState, GAMESTATE::PLAY);
  EXPECT_EQ(activeGroups(*again), 3);

  PlayerControl::Instance->Die();
  finger(InputEvent::Kind::Up, 360, 1000);
  run(1.5f);
  click.name = "/Canvas/Screens/GameOver/Back";
  engine.inputEvent(click);
  run(0.1f);
  EXPECT_NE(engine.scene().name(), "FlyMod");
  EXPECT_LE(engine.scene().buildIndex(), 1);  // the first scene, or the hub it leads to
  EXPECT_EQ(screenOrientation(), ScreenOrientation::Landscape);
  // The instance has to be empty once the runner scene is gone, or later code would reach a dead
  // controller.
  EXPECT_FALSE(GameController::Instance);
}

TEST_F(RunnerTest, TheHubTilesOpenEachRunnerUprightAndItsHomeButtonReturnsInLandscape) {
  const char* tiles[][2] = {{"/Canvas/Main/Modes/FlyRunner", "FlyMod"}, {"/Canvas/Main/Modes/CrushRunner", "Crush Mod"}};
  for (auto& [tile, sceneName] : tiles) {
    // The hub is loaded anew for each tile, which also checks that it comes up in landscape after
    // a portrait runner.
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    run(0.1f);
    ASSERT_EQ(screenOrientation(), ScreenOrientation::Landscape);
    InputEvent click;
    click.kind = InputEvent::Kind::Click;
    click.name = tile;
    engine.inputEvent(click);
    run(0.2f);
    ASSERT_EQ(engine.scene().name(), sceneName);
    EXPECT_EQ(screenOrientation(), ScreenOrientation::Portrait) << sceneName;
    // Home is on the start screen, so the runner is left without a run having begun.
    click.name = "/Canvas/Screens/Start/Home";
    engine.inputEvent(click);
    run(0.2f);
    EXPECT_LE(engine.scene().buildIndex(), 1) << sceneName;
    EXPECT_EQ(screenOrientation(), ScreenOrientation::Landscape) << sceneName;
  }
}

// Passes made-up collisions straight to the body parts, which makes the number of hits exact and
// independent of physics.
class RunnerPartsTest : public RunnerTest {
protected:
  // A collision with an object of `tag`, touching at one point.
  Collision2D hitBy(const char* tag) {
    // The tag decides what the hitter counts as. The object stays in the scene, so one collision
    // can be delivered many times.
    Object* other = engine.scene().createObject(std::string("Hitter ") + tag);
    other->setTag(tag);
    Collision2D c;
    c.object = other;
    c.contacts.push_back({{0.5f, 0.5f}, {0, 1}, 0});
    return c;
  }
  int bloodCount() {
    int n = 0;
    // A splash already marked for destruction is left out, although it may still be in the scene.
    engine.scene().forEachObject([&](Object& o) { n += o.name() == "Blood" && !o.destroying(); });
    return n;
  }
};

// All twelve hits land without a frame between them, so the fading and the loss depend on the
// count of hits and not on time.
TEST_F(RunnerPartsTest, ALimbFadesOverSixHitsAndFallsOffOnTheTwelfth) {
  start("Crush Mod");
  Object& leg = at("/Ragdoll 1/Leg");
  auto* part = leg.getComponent<runner::BodyParts>();
  auto* sprite = leg.getComponent<SpriteRenderer>();
  // The limb's child has a sprite of its own, which must fade along with the outer one.
  auto* inner = leg.child(0)->getComponent<SpriteRenderer>();
  const Collision2D enemy = hitBy("Enemy");
  const int bloodBefore = bloodCount();
  for (int hit = 1; hit <= 12; ++hit) {
    part->onCollisionEnter(enemy);
    if (hit == 5) {
      EXPECT_GT(sprite->color.a, 0) << "nearly gone, still there";
    }
    if (hit == 6) {
      EXPECT_LT(sprite->color.a, 0.01f);
    }
    if (hit == 11) {
      EXPECT_TRUE(leg.activeSelf());
    }
  }
  EXPECT_LT(inner->color.a, 0.01f);
  EXPECT_FALSE(leg.activeSelf());
  EXPECT_EQ(bloodCount() - bloodBefore, 12);

  Object& arm = at("/Ragdoll 1/Hand");
  const Collision2D other = hitBy("Floor");
  // As many hits as cost the leg, but from another tag: the arm must stay whole and fully opaque.
  for (int hit = 0; hit < 12; ++hit) arm.getComponent<runner::BodyParts>()->onCollisionEnter(other);
  EXPECT_TRUE(arm.activeSelf());
  EXPECT_EQ(arm.getComponent<SpriteRenderer>()->color.a, 1);
  EXPECT_EQ(bloodCount() - bloodBefore, 12);  // no blood from anything but enemies
  run(2.0f);
  EXPECT_EQ(bloodCount(), bloodBefore) << "splashes leave the scene";
}

TEST_F(RunnerPartsTest, EveryRagdollsChestDeathEndsTheRunOncePaidOnce) {
  keys::kCoins.write(5);
  GameController& c = start("Crush Mod");
  pressStart(360, 640);
  ASSERT_EQ(c.GameState, GAMESTATE::PLAY);
  auto& events = *engine.scene().findObjectOfType<runner::EventScript>();
  EXPECT_EQ(events.TotalRegdoll, 3);
  // No frame runs after this, so the distance is still 12.5 when the last ragdoll dies. It rounds
  // to the even 12, and the coins become 5 + 12 = 17.
  c.m_movedDistance = 12.5f;
  const Collision2D enemy = hitBy("Enemy");
  for (int r = 1; r <= 3; ++r) {
    auto* chest = at("/Ragdoll " + std::to_string(r) + "/Chest").getComponent<runner::ChestPart>();
    for (int hit = 1; hit <= 11; ++hit) chest->onCollisionEnter(enemy);
    // For ragdoll 1 this is 3, for ragdoll 3 it is 1: the eleventh hit has not yet taken anything
    // off.
    EXPECT_EQ(events.TotalRegdoll, 4 - r) << "11 hits leave ragdoll " << r << " alive";
    chest->onCollisionEnter(enemy);
    chest->onCollisionEnter(enemy);  // hits after its death change nothing
    EXPECT_EQ(events.TotalRegdoll, 3 - r);
    // A dead chest stays in the scene, unlike a limb, which is switched off at its twelfth hit.
    EXPECT_TRUE(chest->object().activeSelf());
  }
  EXPECT_EQ(c.GameState, GAMESTATE::OVER);
  EXPECT_FLOAT_EQ(keys::kLastScore.read(), 12);
  EXPECT_EQ(keys::kCoins.read(), 17);
  events.kill();  // a late death of a ragdoll already counted
  EXPECT_EQ(keys::kCoins.read(), 17);
}

// Places a ragdoll in the flying runner and takes its PlayerFall away, so the chest has nobody to
// report its death to.
TEST_F(RunnerPartsTest, AChestOutsideTheRagdollRunnerNeverEndsARun) {
  start("FlyMod");
  Object* chest = engine.instantiate("runner/ragdoll_player", Vec3(0, -30, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(chest, nullptr);
  // The component is disabled and destroyed before the first frame, so the chest finds none when
  // it starts.
  chest->getComponent<runner::PlayerFall>()->setEnabled(false);
  engine.scene().destroy(chest->getComponent<runner::PlayerFall>());
  engine.frame(kFrame);
  auto* part = chest->findChild("Chest")->getComponent<runner::ChestPart>();
  EXPECT_FALSE(part->Playerfall);
  const Collision2D enemy = hitBy("Enemy");
  // Twelve hits are what kills a chest in the ragdoll runner; here they must pass without effect
  // on the game state.
  for (int hit = 0; hit < 12; ++hit) part->onCollisionEnter(enemy);
  EXPECT_EQ(GameController::Instance->GameState, GAMESTATE::START);
}

}  // namespace
}  // namespace rd::test
