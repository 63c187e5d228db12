/*
 * Converts images to SDL surfaces and back and compares every byte, covering padded rows, another
 * channel order and a surface that borrows the image's own pixels.
 */
#include "platform/render/image.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace rd {
namespace {

// Three by two pixels, every byte different, with clear, part and full alpha.
Image sample() {
  // The 24 bytes run from 11 to 11 + 23 * 9 = 218, so none wraps round and no two are equal. A
  // swapped channel or shifted row therefore shows up.
  Image image(3, 2);
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(11 + i * 9);
  image.rgba[3] = 0;
  image.rgba[7] = 255;
  return image;
}

void expectSame(const Image& got, const Image& want) {
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.rgba, want.rgba);
}

TEST(Image, EverySurfaceLayoutReadsBackAsTheSamePixels) {
  const Image want = sample();
  // RGBA rows with room after each (a pitch wider than the pixels), as some loaders hand them over.
  const int pitch = want.width * 4 + 8;
  // Each row has 12 bytes of pixels in a pitch of 20. The filler 0xEE is not a value in the
  // sample, so a reader that ignored the pitch would be caught.
  std::vector<std::uint8_t> padded(static_cast<size_t>(pitch) * want.height, 0xEE);
  for (int y = 0; y < want.height; ++y) std::memcpy(&padded[static_cast<size_t>(y) * pitch], want.pixel(0, y), want.width * 4);
  SurfacePtr tight = surfaceFromImage(want);
  ASSERT_TRUE(tight);
  // SDL does not copy this memory: `padded` has to outlive the surface, which its earlier
  // declaration ensures.
  SurfacePtr wide(SDL_CreateRGBSurfaceWithFormatFrom(padded.data(), want.width, want.height, 32, pitch,
                                                     SDL_PIXELFORMAT_RGBA32));
  SurfacePtr otherOrder(SDL_ConvertSurfaceFormat(tight.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  struct Case {
    const char* name;
    SDL_Surface* surface;
  } cases[] = {{"RGBA, tight rows", tight.get()}, {"RGBA, padded rows", wide.get()}, {"ARGB", otherOrder.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.surface);
    expectSame(imageFromSurface(c.surface), want);
  }
}

TEST(Image, ASurfaceViewSharesThePixelsItShows) {
  const Image image = sample();
  SurfacePtr view = surfaceViewOf(image);
  ASSERT_TRUE(view);
  // Equal pointers prove that nothing was copied, so the image must stay alive as long as the
  // view. An empty image yields no view.
  EXPECT_EQ(view->pixels, image.rgba.data());
  expectSame(imageFromSurface(view.get()), image);
  EXPECT_FALSE(surfaceViewOf(Image()));
}

}  // namespace
}  // namespace rd
