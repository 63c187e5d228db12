// The crash mode's fades and the menu tractor: the vignette and black steps, fades that run while
// the game is paused, the respawn in the black, and a tractor stuck on its back replaced once.
#include <vector>

#include "crash/camera/cam_effect.h"
#include "crash/camera/respawn_menu.h"
#include "crash/camera/tracktor_menu.h"
#include "crash/menu/game_menu.h"
#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/full_screen_image.h"
#include "platform/render/vignette.h"
#include "crash_menu_fixture.h"

namespace rd::test {
namespace {

using crash::CamEffect;

class FadesTest : public CrashMenuTest {
protected:
  CamEffect& fade() { return component<CamEffect>("/Camera Rig/Main Camera"); }
  // Leaves out objects already being destroyed, so an old tractor on its way out is not counted
  // along with its replacement.
  std::vector<Object*> roots(const std::string& name) {
    std::vector<Object*> out;
    for (Object* r : engine.scene().roots())
      if (r->name() == name && !r->destroying()) out.push_back(r);
    return out;
  }
};

TEST_F(FadesTest, TheFadesStepInWholeSteps) {
  // The vignette starts at 0.15 and gains 0.1 a step, held at 1: step 8 gives 0.95 and step 9
  // would give 1.05.
  const float vignette[] = {0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 1.0f, 1.0f};
  for (int step = 0; step < 11; ++step) EXPECT_NEAR(CamEffect::vignetteAt(step), vignette[step], 1e-5f) << step;
  struct Black {
    int step;
    float alpha;
  };
  // Black rises by 0.1 a step from step 1 to full black at step 11, then falls at the same rate:
  // step 12 is back at 0.9 and step 21 at 0.
  const Black black[] = {{0, 0.0f}, {1, 0.0f}, {2, 0.1f}, {10, 0.9f}, {11, 1.0f}, {12, 0.9f}, {21, 0.0f}};
  for (const Black& b : black) EXPECT_NEAR(CamEffect::blackAlphaAt(b.step), b.alpha, 1e-5f) << b.step;
}

TEST_F(FadesTest, TheBlackFadeReplacesTheTractorAtItsDarkestEvenWhilePaused) {
  open(0);
  std::vector<Object*> before = roots("Tractor");
  ASSERT_EQ(before.size(), 1u);
  // A Ref reads as empty once its object is destroyed, which lets the loop below notice the
  // replacement; a raw pointer would be left dangling.
  Ref<Object> old = before[0];
  auto& black = component<FullScreenImage>("/Black");
  engine.time().timeScale = 0;  // the pause panel
  // The fade is given a child of the tractor, yet the whole tractor is expected to be replaced.
  fade().PlayScreenBlack(old->find("Body"));
  fade().PlayScreenBlack(old.get());  // a second ask while the fade runs changes nothing
  float alphaWhenReplaced = -1;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    // Keeps the alpha of the first frame in which the old tractor is gone; -1 at the end would
    // mean that it was never replaced.
    if (!old && alphaWhenReplaced < 0) alphaWhenReplaced = black.color.a;
  }
  EXPECT_EQ(alphaWhenReplaced, 1.0f) << "the old tractor goes in the frame the screen is black";
  EXPECT_EQ(black.color.a, 0.0f) << "the screen is clear again";
  EXPECT_EQ(roots("Tractor").size(), 1u);
  EXPECT_EQ(roots("Rider").size(), 1u);
}

TEST_F(FadesTest, TheBackButtonClosesTheVignetteWhilePausedThenLoadsTheMenu) {
  open(0);
  Ref<Vignette> vig = &component<Vignette>("/Camera Rig/Main Camera");
  auto* back = engine.scene().createObject("Pause Panel")->addComponent<crash::GameMenu>();
  engine.time().timeScale = 0;  // the run's pause panel
  back->BackMenu();
  // The first step already shows when BackMenu returns, before any frame has run. After that a
  // value is added only when it changes, so a step lasting several frames counts once.
  std::vector<float> seen{vig->intensity};
  for (int i = 0; i < 60 && vig; ++i) {
    engine.frame(kFrame);
    // The frame just run may have loaded the new scene and destroyed the vignette, so the
    // reference is tested again before use.
    if (vig && seen.back() != vig->intensity) seen.push_back(vig->intensity);
  }
  EXPECT_FALSE(vig) << "the menu scene was loaded again";
  EXPECT_EQ(engine.scene().name(), "StickMain");
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  // Stops the test on a wrong count, because the loop below reads all nine entries.
  ASSERT_EQ(seen.size(), 9u) << "0.15 to 0.95; the load comes in the frame it reaches 1";
  for (int step = 0; step < 9; ++step) EXPECT_NEAR(seen[step], CamEffect::vignetteAt(step), 1e-5f) << step;
}

// Lays the tractor on its roof on the flat start of the track.
void layOnItsBack(Object& tractor) {
  tractor.setPosition({-8, 2.5f, 0});
  tractor.setRotationZ(180);
  // Every body of the tractor is stopped, so speed from before the move cannot roll it back onto
  // its wheels.
  for (auto* body : tractor.getComponentsInChildren<RigidBody2D>()) body->setVelocity({0, 0});
}

TEST_F(FadesTest, ATractorThatRightsItselfWithinASecondStays) {
  open(0);
  Ref<Object> tractor = roots("Tractor").at(0);
  layOnItsBack(*tractor);
  // Long enough for the tractor to be seen as overturned, but short of the second after which it
  // would be replaced.
  run(0.6f);
  ASSERT_TRUE(tractor->getComponent<crash::TracktorMenu>()->isFly);
  tractor->setPosition({-8, 1.3f, 0});
  tractor->setRotationZ(0);
  // Well over a second more, so a timer that went on counting after the tractor was righted would
  // have replaced it by now.
  run(2.0f);
  ASSERT_TRUE(tractor) << "not replaced";
  EXPECT_FALSE(tractor->getComponent<crash::TracktorMenu>()->resp);
  EXPECT_EQ(tractor->getComponent<crash::TracktorMenu>()->tmpTimer, 0.0f);
}

TEST_F(FadesTest, ATractorStuckOnItsBackIsReplacedOnce) {
  open(0);
  Ref<Object> old = roots("Tractor").at(0);
  layOnItsBack(*old);
  run(1.0f);
  auto* flip = old->getComponent<crash::TracktorMenu>();
  ASSERT_NE(flip, nullptr);
  EXPECT_TRUE(flip->isFly) << "it lies on its roof";
  EXPECT_FALSE(flip->resp) << "not yet a second";
  // The component pointer above must not be used after this run, since it goes away with the old
  // tractor; the Ref can still be tested.
  run(1.5f);
  EXPECT_FALSE(old) << "replaced";
  std::vector<Object*> now = roots("Tractor");
  // Exactly one tractor shows that the replacement happened and was not repeated. The checks below
  // make sure that the new one starts with its own cleared flag and timer.
  ASSERT_EQ(now.size(), 1u);
  auto* fresh = now[0]->getComponent<crash::TracktorMenu>();
  EXPECT_FALSE(fresh->resp);
  EXPECT_EQ(fresh->tmpTimer, 0.0f);
}

}  // namespace
}  // namespace rd::test
