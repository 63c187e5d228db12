/*
 * Covers sprites from file to pixels: size and pivot in world units, rasterising at a requested
 * size, and what happens to input that cannot be used. A bad file or an oversized SVG still yields
 * a usable sprite, a placeholder, with the reason in the log, so callers get no null. The last
 * test adds the library, which hands out one shared sprite per path.
 */
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"

#include "platform/core/log.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

using test::kBlue;
using test::kRed;
using test::near;
using test::renderData;

TEST(Sprite, SvgSizeInWorldUnitsFollowsPixelsPerUnitAndPivot) {
  SpritePtr sprite = Sprite::load(renderData("halves.svg"));
  ASSERT_FALSE(sprite->isPlaceholder());
  EXPECT_TRUE(sprite->isVector());
  EXPECT_EQ(sprite->pixelSize(), glm::ivec2(200, 100));
  // 200 x 100 px at the default 100 px per unit. The default pivot is the middle, so the lower
  // left corner is half the size below zero on each axis.
  EXPECT_EQ(sprite->worldSize(), glm::vec2(2, 1));
  EXPECT_EQ(sprite->localMin(), glm::vec2(-1, -0.5f));

  // Half the pixels per unit doubles the world size, and a pivot of (0, 0) puts the lower left
  // corner at the origin.
  SpritePtr corner = Sprite::load(renderData("halves.svg"), {.pixelsPerUnit = 50, .pivot = {0, 0}});
  EXPECT_EQ(corner->worldSize(), glm::vec2(4, 2));
  EXPECT_EQ(corner->localMin(), glm::vec2(0, 0));
  EXPECT_EQ(corner->localMax(), glm::vec2(4, 2));
}

TEST(Sprite, RasterizesAtTheRequestedSizeWithItsLayout) {
  for (const char* file : {"halves.svg", "halves.png"}) {
    SCOPED_TRACE(file);
    SpritePtr sprite = Sprite::load(renderData(file));
    ASSERT_FALSE(sprite->isPlaceholder());
    // The square size does not match the 2:1 art: the sprite must be stretched to fill it. Fitted
    // with its proportions kept, it would leave clear bands and the alpha check at (1, 1) would
    // fail.
    for (glm::ivec2 size : {glm::ivec2(64, 32), glm::ivec2(300, 150), glm::ivec2(50, 50)}) {
      Image image = sprite->rasterize(size.x, size.y);
      ASSERT_EQ(image.width, size.x);
      ASSERT_EQ(image.height, size.y);
      EXPECT_TRUE(near(image, size.x / 4, size.y / 2, kRed));
      EXPECT_TRUE(near(image, size.x * 3 / 4, size.y / 2, kBlue));
      EXPECT_EQ(image.pixel(1, 1)[3], 255);
    }
  }
}

TEST(Sprite, BadFilesGiveOneLogLineAndAPlaceholder) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"no_such_sprite.svg", "Sprite file not found: "},
      {"broken.svg", "Cannot read sprite "},
      {"empty.svg", "Cannot read sprite "},
      {"broken.png", "Cannot read sprite "},
      {"huge.svg", "Cannot read sprite "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture log;
    SpritePtr sprite = Sprite::load(renderData(c.file));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->worldSize(), glm::vec2(1, 1));
    // Counting line ends shows the failure is logged once, not again by each layer it passes
    // through.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
    EXPECT_TRUE(log.contains(std::string(c.message) + renderData(c.file))) << log.text();
    // The placeholder is a magenta and black checker at any size.
    Image image = sprite->rasterize(32, 32);
    // Magenta at x = 0 and black at x = 5 mean a checker cell is at most 5 px wide at this size.
    EXPECT_TRUE(near(image, 0, 0, {1, 0, 1, 1}));
    EXPECT_TRUE(near(image, 5, 0, {0, 0, 0, 1}));
  }
}

// The natural size is worked out per side and with units, as the rasteriser does, so a tiny file
// cannot ask for gigabytes.
TEST(Sprite, AnSvgIsRefusedWhenEitherSideIsTooLargeInAnyUnit) {
  // At CSS's 96 px per inch, 300in is 28800 px and is refused, while 10in is 960 px and passes.
  // Other cases are too large only in height, only through the viewBox, or by a number beyond the
  // range of a double. A percentage width must not be refused.
  const std::pair<const char*, bool> cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300in" viewBox="0 0 10 10"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" height="300cm" viewBox="0 0 10 10"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" viewBox="0 0 10 10"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="700pt" height="10000pt"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9000 10"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e400" height="10"/>)", false},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10in" viewBox="0 0 10 10"/>)", true},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" viewBox="0 0 64 32"/>)", true},
  };
  for (auto& [svg, usable] : cases) {
    SCOPED_TRACE(svg);
    LogCapture log;
    SpritePtr sprite = Sprite::fromSvg(svg, "test.svg");
    EXPECT_EQ(sprite->isPlaceholder(), !usable) << log.text();
  }
}

TEST(SpriteLibrary, ReadsEachPathOnceAndReportsABadOneOnce) {
  SpriteLibrary library(std::string(RAGDOLL_TEST_DATA) + "/render");
  LogCapture log;
  SpritePtr first = library.get("halves.svg");
  EXPECT_EQ(library.get("halves.svg"), first);
  SpritePtr missing = library.get("missing.svg");
  // The placeholder is kept under its path like a good sprite, so the second request does not try
  // the file again and logs nothing more.
  EXPECT_EQ(library.get("missing.svg"), missing);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
}

}  // namespace
}  // namespace rd
