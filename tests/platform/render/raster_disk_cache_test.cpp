/*
 * Exercises the disk cache of rasterised SVG sprites through sprite creation, the way a game meets
 * it. Each test gets a temporary folder with a reference sprite drawn before the cache is pointed
 * there, then creates the same SVG again and compares pixels and the files left behind. The cache
 * is one process-wide object, so set-up and tear-down both re-open it.
 */
#include "platform/render/raster_disk_cache.h"

#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_rasters.h"
#include "../../temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace rd {
namespace {

// Flat areas, an edge at an angle and a clear corner: runs and single pixels both.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60">
  <rect width="60" height="60" fill="#e04040"/>
  <polygon points="60,0 120,0 120,40 80,60 60,60" fill="#3060d0"/>
</svg>)";

class RasterDiskCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    RasterDiskCache::global().open("");
    // Drawn before the cache gets this test's folder, so the reference cannot itself come from an
    // entry under test.
    reference = Sprite::fromSvg(kSvg, "art.svg");
    RasterDiskCache::global().open(folder.path() + "cache");
  }
  void TearDown() override { RasterDiskCache::global().open(""); }

  // Side 0 asks for the natural size. The result is dereferenced at once, so the sprite must
  // already have that raster in memory.
  static Image natural(const Sprite& s) { return *SpriteRasters::global().find(s, 0); }
  std::vector<std::filesystem::path> entries() const {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(folder.path() + "cache")) out.push_back(e.path());
    // Directory iteration has no defined order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
  }

  test::TempFolder folder;
  SpritePtr reference;  // drawn with the cache off
};

void expectSame(const Image& a, const Image& b) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  EXPECT_TRUE(a.rgba == b.rgba);
}

TEST_F(RasterDiskCacheTest, RastersAreKeptPerDocumentAndSizeAndReadBackTheSame) {
  SpritePtr first = Sprite::fromSvg(kSvg, "art.svg");
  // Creating the sprite kept its natural raster; this adds the second entry, at twice that size.
  const Image twice = first->rasterizeAtScale(2);
  ASSERT_EQ(entries().size(), 2u) << "the natural size and twice it";

  SpritePtr again = Sprite::fromSvg(kSvg, "art.svg");
  EXPECT_EQ(again->pixelSize(), reference->pixelSize());
  expectSame(natural(*again), natural(*reference));
  expectSame(again->rasterizeAtScale(2), reference->rasterizeAtScale(2));
  expectSame(twice, reference->rasterizeAtScale(2));
  EXPECT_EQ(entries().size(), 2u);

  // What is read is the kept entry, not a new drawing: a kept natural raster gives the size.
  RasterDiskCache::global().write(RasterDiskCache::hash(kSvg), 0, Image(7, 5));
  // The planted 7 x 5 image is nothing the SVG could give, so this size can only have come from
  // the entry.
  EXPECT_EQ(Sprite::fromSvg(kSvg, "art.svg")->pixelSize(), glm::ivec2(7, 5));
  // Another document never meets these entries.
  const std::string edited = std::string(kSvg).replace(std::string(kSvg).find("#e04040"), 7, "#40e040");
  // The edit swaps seven characters for seven, so only the fill colour differs. Getting the
  // reference size and not 7 x 5 shows the entry is found by content, since the name is still
  // art.svg.
  EXPECT_EQ(Sprite::fromSvg(edited, "art.svg")->pixelSize(), reference->pixelSize());
}

TEST_F(RasterDiskCacheTest, ADamagedEntryIsReportedOnceIgnoredAndWrittenAgain) {
  using Damage = std::function<void(std::string&)>;
  // Each case spoils a fresh copy of the good bytes. The flipped pixel changes one bit and keeps
  // the length, so comparing lengths alone would miss it.
  const std::pair<const char*, Damage> cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"only a header", [](std::string& b) { b.resize(20); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"a flipped pixel", [](std::string& b) { b[b.size() - 2] ^= 0x10; }},
      {"another kind of file", [](std::string& b) { b[0] = 'X'; }},
      {"a wrong width", [](std::string& b) { b[8] = 3; }},
  };
  Sprite::fromSvg(kSvg, "art.svg");
  ASSERT_EQ(entries().size(), 1u);
  const std::filesystem::path entry = entries().front();
  std::string good;
  {
    std::ifstream in(entry, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    std::string bytes = good;
    damage(bytes);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the sprite reads it.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    LogCapture log;
    SpritePtr sprite = Sprite::fromSvg(kSvg, "art.svg");
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
    EXPECT_TRUE(log.contains("Sprite cache: ignoring " + entry.string())) << log.text();
    EXPECT_FALSE(sprite->isPlaceholder());
    expectSame(natural(*sprite), natural(*reference));
    // Drawn again and kept again: the next read is clean.
    log.clear();
    expectSame(natural(*Sprite::fromSvg(kSvg, "art.svg")), natural(*reference));
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(entries().size(), 1u) << "no temporary files are left";
  }
}

}  // namespace
}  // namespace rd
