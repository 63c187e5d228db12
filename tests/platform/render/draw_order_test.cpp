/*
 * Renders small scenes and reads single pixels to learn which sprite ended up on top, whether it
 * was mirrored and whether it was drawn at all. The test sprite is red on its left half and blue
 * on its right, so one pixel tells both its side and its tint. Renderer counters back up the
 * pixels where nothing should appear.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/sprite_library.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

using test::kBlue;
using test::kGrey;
using test::kRed;
using test::near;
using test::RenderScene;

// Objects are created in call order, which is what decides between sprites of equal sorting order
// and depth.
SpriteRenderer* addSprite(RenderScene& scene, const std::string& name, Vec3 position, Color color, int order = 0) {
  Object* o = scene.engine.scene().createObject(name);
  o->setLocalPosition(position);
  auto* sr = o->addComponent<SpriteRenderer>();
  sr->sprite = SpriteLibrary::global().get("halves.svg");
  sr->color = color;
  sr->sortingOrder = order;
  return sr;
}

TEST(DrawOrder, SortingOrderThenDepthThenCreationDecideOverlap) {
  struct Case {
    const char* name;
    int firstOrder, secondOrder;
    float firstZ, secondZ;
    bool firstOnTop;
  };
  const Case cases[] = {
      {"higher order wins though created first", 3, 1, 0, 0, true},
      {"lower order loses though created last", 0, -2, 0, 0, true},
      {"same order: the nearer one (smaller z) is on top", 0, 0, -1, 2, true},
      {"same order and depth: the later one is on top", 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene scene;
    // Two sprites over the same spot, one tinted to show only its red half's red, one to black.
    SpriteRenderer* first = addSprite(scene, "First", {0, 0, c.firstZ}, {1, 1, 1, 1}, c.firstOrder);
    SpriteRenderer* second = addSprite(scene, "Second", {0, 0, c.secondZ}, {0, 0, 0, 1}, c.secondOrder);
    Image frame = scene.frame();
    Color top = c.firstOnTop ? kRed : kBlack;
    // At 50 pixels a unit around x = 100, pixel 75 is half a unit left of centre, in the red half.
    // The first sprite shows red there and the second, tinted black, shows black.
    EXPECT_TRUE(near(frame, 75, 100, top)) << first->object().name() << " / " << second->object().name();
  }
}

TEST(DrawOrder, HalfTurnAboutTheVerticalAxisMirrorsLikeFlipX) {
  RenderScene scene;  // 200 px for 4 units: 50 px a unit; the sprite is 2 x 1 units
  SpriteRenderer* sprite = addSprite(scene, "Crate", {0, 0, 0}, kWhite);
  Image upright = scene.frame();
  EXPECT_TRUE(near(upright, 60, 100, kRed));
  EXPECT_TRUE(near(upright, 140, 100, kBlue));

  // The turn maps x to -x, so pixel 60, at -0.8 units, shows what was at 0.8. The sprite must
  // still be drawn when its back faces the camera.
  sprite->object().setLocalRotation(fromEulerDegrees({0, 180, 0}));
  Image turned = scene.frame();
  EXPECT_TRUE(near(turned, 60, 100, kBlue));
  EXPECT_TRUE(near(turned, 140, 100, kRed));

  // The rotation is undone first, since a half turn and a flip together would cancel out. The
  // flipped frame must then equal the turned one byte for byte.
  sprite->object().setLocalRotation(Quat(1, 0, 0, 0));
  sprite->flipX = true;
  EXPECT_EQ(scene.frame().rgba, turned.rgba);
}

TEST(DrawOrder, InactiveDisabledAndTransparentSpritesAreNotDrawn) {
  RenderScene scene;
  SpriteRenderer* hidden = addSprite(scene, "Hidden", {0, 0, 0}, kWhite);
  SpriteRenderer* disabled = addSprite(scene, "Disabled", {0, 0, 0}, kWhite);
  SpriteRenderer* clear = addSprite(scene, "Clear", {0, 0, 0}, kClear);
  hidden->object().setActive(false);
  disabled->setEnabled(false);
  Image frame = scene.frame();
  EXPECT_TRUE(near(frame, 60, 100, kGrey));
  EXPECT_EQ(scene.module->renderer().stats().drawn, 0);
  // Skipped sprites must not cost a texture either.
  EXPECT_EQ(scene.module->renderer().spriteTextures().size(), 0u);
  // Restoring the colour makes the same sprite appear, which shows that its zero alpha alone kept
  // it out.
  clear->color = kWhite;
  EXPECT_TRUE(near(scene.frame(), 60, 100, kRed));
}

}  // namespace
}  // namespace rd
