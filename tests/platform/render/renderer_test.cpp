/*
 * Draws into headless renderers and checks the result by sampling single pixels. Most tests follow
 * one path: begin a frame, draw, read the pixels back while the frame is still open, then compare
 * a few points chosen well inside or outside the expected shape. Others look at the culling
 * counters, the sprite texture store or a saved PNG. The sampled points follow from the fixture
 * sprite: 200 x 100 px, red on the left and blue on the right, 2 x 1 world units at the default
 * scale.
 */
#include "platform/render/renderer.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace rd {
namespace {

using test::kBlue;
using test::kGreen;
using test::kGrey;
using test::kRed;
using test::near;
using test::renderData;

std::unique_ptr<Renderer> headless(int w, int h) {
  auto renderer = Renderer::openHeadless(w, h);
  EXPECT_NE(renderer, nullptr);
  return renderer;
}

// The sprite's local space (world units, y up) at `pixelsPerUnit`, its pivot at `centre`, turned
// by `radians` and mirrored in x when asked.
Affine2 place(glm::vec2 centre, float pixelsPerUnit, float radians = 0, bool mirrored = false) {
  // The product applies from right to left: mirror, turn, scale with y flipped, then move. With
  // the centre at (100, 100), 50 px per unit and a quarter turn, the red half's middle (-0.5, 0)
  // turns to (0, -0.5), scales to (0, 25) and lands at (100, 125).
  Affine2 yDown = Affine2::scaling({pixelsPerUnit, -pixelsPerUnit});
  Affine2 mirror = Affine2::scaling({mirrored ? -1.0f : 1.0f, 1.0f});
  return Affine2::translation(centre) * yDown * Affine2::rotation(radians) * mirror;
}

TEST(Renderer, SpriteDrawsTurnedAndMirroredAsTheTransformSays) {
  struct Case {
    const char* name;
    Affine2 transform;
    glm::ivec2 redAt, blueAt;  // the sprite's red left half and blue right half
  };
  // At 50 px per unit the sprite covers 100 x 50 px, so upright it spans x 50 to 150 and the
  // halves have their middles at 75 and 125. Mirroring swaps the two points.
  const Case cases[] = {
      {"upright", place({100, 100}, 50), {75, 100}, {125, 100}},
      {"mirrored", place({100, 100}, 50, 0, true), {125, 100}, {75, 100}},
      {"quarter turn", place({100, 100}, 50, std::numbers::pi_v<float> / 2), {100, 125}, {100, 75}},
  };
  auto renderer = headless(200, 200);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer->beginFrame(kGrey);
    renderer->drawSprite(*sprite, c.transform, kWhite);
    Image frame = renderer->readPixels();
    renderer->endFrame();
    EXPECT_TRUE(near(frame, c.redAt.x, c.redAt.y, kRed));
    EXPECT_TRUE(near(frame, c.blueAt.x, c.blueAt.y, kBlue));
    // Even turned, the sprite reaches up only to y = 50, so y = 20 stays background.
    EXPECT_TRUE(near(frame, 100, 20, kGrey));  // beyond the sprite's short side whichever way it lies
  }
}

TEST(Renderer, TintMultipliesAndOpacityBlends) {
  auto renderer = headless(200, 200);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  renderer->beginFrame(kBlack);
  // Half-opaque red over black gives 0.5 red. This sprite covers y 75 to 125 and the next one 125
  // to 175, so neither sample point mixes the two.
  renderer->drawSprite(*sprite, place({100, 100}, 50), {1, 1, 1, 0.5f});
  renderer->drawSprite(*sprite, place({100, 150}, 50), {0, 1, 1, 1});
  renderer->fillRect({0, 0, 20, 20}, {0, 1, 0, 0.5f});  // untextured draws blend too
  Image frame = renderer->readPixels();
  EXPECT_TRUE(near(frame, 10, 10, {0, 0.5f, 0, 1}));
  EXPECT_TRUE(near(frame, 75, 100, {0.5f, 0, 0, 1}));
  EXPECT_TRUE(near(frame, 75, 150, kBlack));  // red times a cyan tint
  EXPECT_TRUE(near(frame, 125, 150, kBlue));
}

// Four draws that cannot show must each raise the culled count and leave the texture store empty.
// The sprite at x = -500 spans -550 to -450, and the line at y = -50 is only 4 px wide, so neither
// reaches the frame.
TEST(Renderer, InvisibleDrawsAreDroppedBeforeAnyTextureIsMade) {
  auto renderer = headless(200, 200);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  renderer->beginFrame(kGrey);
  renderer->drawSprite(*sprite, place({-500, 100}, 50), kWhite);      // off screen
  renderer->drawSprite(*sprite, place({100, 100}, 50), kClear);       // transparent
  renderer->fillRect({300, 300, 10, 10}, kRed);                                // off screen
  renderer->drawLine({10, -50}, {190, -50}, 4, kRed);                          // off screen
  EXPECT_EQ(renderer->stats().culled, 4);
  EXPECT_EQ(renderer->stats().drawn, 0);
  EXPECT_EQ(renderer->spriteTextures().size(), 0u);
  renderer->setClip(Rect{0, 0, 50, 50});
  // On screen, but it spans x 100 to 200 and y 125 to 175, clear of the 50 x 50 clip area, so
  // again no texture may be made.
  renderer->drawSprite(*sprite, place({150, 150}, 50), kWhite);  // outside the clip area
  EXPECT_EQ(renderer->spriteTextures().size(), 0u);
  renderer->endFrame();
}

TEST(Renderer, SvgTextureIsNeverSmallerThanDrawnNorMuchLarger) {
  auto renderer = headless(64, 64);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));  // 200 x 100 px
  for (float scale : {0.05f, 0.3f, 1.0f, 1.2f, 1.5f, 3.7f}) {
    SCOPED_TRACE(scale);
    SDL_Texture* texture = renderer->spriteTextures().get(renderer->sdl(), *sprite, scale, 0);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, &w, &h), 0);
    // The lower bound keeps the sprite from being stretched up and blurred. The upper one allows a
    // little over the square root of two, plus a pixel for rounding: at 0.3 the width must lie
    // between 60 and about 86.
    EXPECT_GE(w, 200 * scale);
    EXPECT_LE(w, 200 * scale * 1.42f + 1);
  }
  // Nearby sizes share a texture; a huge one is capped.
  SDL_Texture* a = renderer->spriteTextures().get(renderer->sdl(), *sprite, 1.05f, 0);
  SDL_Texture* b = renderer->spriteTextures().get(renderer->sdl(), *sprite, 1.3f, 0);
  EXPECT_EQ(a, b);
  int w = 0;
  // Uncapped this would be 100000 px wide, so here the limit on the side wins over the rule that a
  // texture is never smaller than drawn.
  SDL_QueryTexture(renderer->spriteTextures().get(renderer->sdl(), *sprite, 500.0f, 0), nullptr, nullptr, &w, nullptr);
  EXPECT_LE(w, SpriteTextures::kMaxSide);
}

TEST(Renderer, ClipRectLimitsDrawing) {
  auto renderer = headless(100, 100);
  renderer->beginFrame(kGrey);
  // The area covers 10 to 40 on both axes, so (20, 20) is inside while (5, 5) and (50, 50) lie on
  // either side of it, although the fill covers the whole frame.
  renderer->setClip(Rect{10, 10, 30, 30});
  renderer->fillRect({0, 0, 100, 100}, kRed);
  renderer->setClip(std::nullopt);
  Image frame = renderer->readPixels();
  EXPECT_TRUE(near(frame, 20, 20, kRed));
  EXPECT_TRUE(near(frame, 50, 50, kGrey));
  EXPECT_TRUE(near(frame, 5, 5, kGrey));
}

TEST(Renderer, PolylineHasItsWidthAndFilledCorners) {
  auto renderer = headless(200, 200);
  renderer->beginFrame(kBlack);
  const glm::vec2 points[] = {{20, 20}, {100, 20}, {100, 100}};
  // A width of 10 puts 5 px on each side of the path: y 15 to 25 for the first segment and x 95 to
  // 105 for the second. The point (103, 17) is past the end of the first and above the start of
  // the second, so only the join can fill it.
  renderer->drawPolyline(points, 10, kGreen);
  Image frame = renderer->readPixels();
  EXPECT_TRUE(near(frame, 60, 17, kGreen));
  EXPECT_TRUE(near(frame, 60, 23, kGreen));
  EXPECT_TRUE(near(frame, 60, 28, kBlack));
  EXPECT_TRUE(near(frame, 103, 60, kGreen));
  EXPECT_TRUE(near(frame, 103, 17, kGreen));  // the outer corner is mitred, not notched
  EXPECT_TRUE(near(frame, 110, 60, kBlack));
}

TEST(Renderer, SpriteTextureRepeatsAcrossTriangles) {
  auto renderer = headless(200, 100);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  // One quad over the whole frame with the texture twice across (and offset by a whole repeat).
  Vertex quad[6] = {{{0, 0}, kWhite, {1, 0}},   {{200, 0}, kWhite, {3, 0}},
                    {{200, 100}, kWhite, {3, 1}}, {{0, 0}, kWhite, {1, 0}},
                    {{200, 100}, kWhite, {3, 1}}, {{0, 100}, kWhite, {1, 1}}};
  // u runs from 1 to 3 over 200 px, one repeat per 100 px. At x = 25 it is 1.25, the red half of a
  // repeat, and at x = 75 it is 1.75, the blue half; 100 px further on the same pattern comes
  // again.
  renderer->beginFrame(kGrey);
  renderer->drawSpriteTriangles(*sprite, quad);
  Image frame = renderer->readPixels();
  EXPECT_TRUE(near(frame, 25, 50, kRed));
  EXPECT_TRUE(near(frame, 75, 50, kBlue));
  EXPECT_TRUE(near(frame, 125, 50, kRed));
  EXPECT_TRUE(near(frame, 175, 50, kBlue));
}

// Columns holding any pixel that differs from the background.
std::pair<int, int> inkColumns(const Image& image, const Color& background) {
  // The range starts inside out, so an image without ink returns {width, -1} and fails the
  // callers' check that first is less than last.
  int first = image.width, last = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (!near(image, x, y, background, 40)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST(Renderer, TextMeasuresDrawsCyrillicAndAligns) {
  auto renderer = headless(300, 60);
  TextStyle style{.size = 20, .color = kWhite, .align = HAlign::Center, .valign = VAlign::Middle};
  glm::ivec2 word = renderer->measureText("Привет", style);
  glm::ivec2 phrase = renderer->measureText("Привет, мир", style);
  glm::ivec2 twoLines = renderer->measureText("Привет\nмир", style);
  EXPECT_GT(word.x, 20);
  EXPECT_GT(phrase.x, word.x);
  // Two lines must be clearly taller than one; half as much again leaves room for the font's line
  // spacing.
  EXPECT_GT(twoLines.y, word.y * 3 / 2);

  renderer->beginFrame(kBlack);
  renderer->drawText("Привет", {0, 0, 300, 60}, style);
  auto [first, last] = inkColumns(renderer->readPixels(), kBlack);
  ASSERT_LT(first, last);
  // First plus last is twice the middle column, so 300 means centred in 300 px and the tolerance
  // of 6 allows a shift of 3 px.
  EXPECT_NEAR(first + last, 300, 6);  // centred
  EXPECT_NEAR(last - first, word.x, 6);
  renderer->endFrame();
}

TEST(Renderer, OverlayTextIsDrawnOnTopWhenTheFrameEnds) {
  auto renderer = headless(300, 60);
  std::string path = (std::filesystem::temp_directory_path() / "rd_overlay_test.png").string();
  renderer->beginFrame(kBlack);
  renderer->overlay().label({5, 5, 290, 50}, "FPS: 60.0", {.size = 18});
  renderer->fillRect({0, 0, 300, 60}, kBlue);  // drawn after the call, still below the overlay
  // Only asks for the picture. The file is expected to hold the overlay text, so the capture has
  // to come after endFrame has drawn it.
  renderer->requestScreenshot(path);
  renderer->endFrame();
  Image shot = loadImage(path);
  std::filesystem::remove(path);
  ASSERT_EQ(shot.width, 300);
  // Measured against blue, the fill that was drawn after the label was queued; ink found here
  // therefore lies above it.
  auto [first, last] = inkColumns(shot, kBlue);
  EXPECT_GE(first, 5);
  EXPECT_GT(last, first + 40);
  EXPECT_EQ(renderer->overlay().pending(), 0u);
}

TEST(Renderer, ScreenshotHoldsTheFrameAtItsSizeInBothOrientations) {
  auto renderer = headless(160, 90);
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  std::string path = (std::filesystem::temp_directory_path() / "rd_capture_test.png").string();
  for (bool portrait : {false, true}) {
    SCOPED_TRACE(portrait);
    renderer->setPortrait(portrait);
    glm::ivec2 size = renderer->size();
    EXPECT_EQ(size, portrait ? glm::ivec2(90, 160) : glm::ivec2(160, 90));
    renderer->beginFrame(kGrey);
    // At 40 px per unit the sprite is 80 x 40 px and fits the 90 px portrait width. Its red half
    // has its middle 20 px left of the frame's.
    renderer->drawSprite(*sprite, place(glm::vec2(size) / 2.0f, 40), kWhite);
    Image drawn = renderer->readPixels();
    ASSERT_TRUE(renderer->saveScreenshot(path));
    renderer->endFrame();
    Image saved = loadImage(path);
    ASSERT_EQ(saved.width, size.x);
    ASSERT_EQ(saved.height, size.y);
    // PNG is lossless, so the saved bytes must equal the ones read back exactly, with no
    // tolerance.
    EXPECT_EQ(saved.rgba, drawn.rgba);
    EXPECT_TRUE(near(saved, size.x / 2 - 20, size.y / 2, kRed));
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rd
