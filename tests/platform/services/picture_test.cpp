/*
 * Feeds made-up and real picture bytes to the header reader, the decoder and the placeholder.
 * readPictureHeader() is judged by the size it finds or by its refusal, decodePicture() by pixels
 * on good input and by placeholder plus reason on bad input. Several inputs come from encodePng(),
 * so encoder and decoder are checked against one another.
 */
#include "platform/services/picture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "picture_fixtures.h"

namespace rd {
namespace {

// A file that cannot be opened reads as an empty string, which the header test then reports as an
// unknown picture.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureHeader, SizeIsReadFromPngAndJpegHeaders) {
  struct Case {
    const char* name;
    std::string bytes;
    bool known;
    int width, height;
  };
  const std::string png = test::pngHeaderClaiming(5000, 300);
  const std::string jpeg = test::jpegHeaderClaiming(640, 480);
  // The cuts fall inside the size fields. Twenty bytes of PNG are signature 8, length 4, type 4
  // and width 4, with the height gone; the 48-byte JPEG cut to 34 keeps its height but loses the
  // width.
  const Case cases[] = {
      {"png", png, true, 5000, 300},
      {"png of our encoder", encodePng(test::gradientPicture(3, 2)), true, 3, 2},
      {"jpeg after other segments", jpeg, true, 640, 480},
      {"jpeg file", readBytes(RAGDOLL_TEST_DATA "/services/small.jpg"), true, 4, 3},
      {"png cut inside the header", png.substr(0, 20), false, 0, 0},
      {"jpeg cut inside the frame header", jpeg.substr(0, jpeg.size() - 14), false, 0, 0},
      {"png of zero width", test::pngHeaderClaiming(0, 10), false, 0, 0},
      {"jpeg with a segment length past the end", std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6), false, 0, 0},
      {"text", "<html>not a picture</html>", false, 0, 0},
      {"empty", "", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto header = readPictureHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.known);
    if (!header) continue;
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
}

TEST(Picture, DecodesPngAndJpegToRgba) {
  std::string error;
  const Picture original = test::gradientPicture(5, 4);
  Picture png = decodePicture(encodePng(original), error);
  EXPECT_FALSE(png.placeholder) << error;
  EXPECT_EQ(png.width, 5);
  EXPECT_EQ(png.height, 4);
  // PNG is lossless, so the pixels must match exactly; the JPEG below is lossy and gets thresholds
  // instead.
  EXPECT_EQ(png.rgba, original.rgba);

  Picture jpeg = decodePicture(readBytes(RAGDOLL_TEST_DATA "/services/small.jpg"), error);
  ASSERT_FALSE(jpeg.placeholder) << error;
  ASSERT_EQ(jpeg.rgba.size(), 4u * 3u * 4u);
  EXPECT_GT(jpeg.rgba[0], 200);  // red
  EXPECT_LT(jpeg.rgba[1], 60);
  EXPECT_EQ(jpeg.rgba[3], 255);
}

TEST(Picture, FailuresGiveTheVisiblePlaceholderWithAReason) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string brokenPng = encodePng(test::gradientPicture(8, 8));
  // Signature and IHDR chunk take 8 + 25 = 33 bytes, so 40 ends seven bytes into the next chunk,
  // within its type.
  brokenPng.resize(40);
  // 45 bytes: a good IHDR, then a chunk whose length runs past the end (it once hung the decoder).
  const std::string runaway = std::string("\x89PNG\r\n\x1a\n", 8) + test::bigEndian32(13) + "IHDR" +
                              test::bigEndian32(8) + test::bigEndian32(8) + std::string("\x08\x06\x00\x00\x00", 5) +
                              "CRC!" + test::bigEndian32(0xFFFF) + "IDAT" + "abcd";
  // 4097 is one past the limit. Junk follows the claimed PNG header, yet the size must be the
  // reported reason, ahead of whatever is wrong behind it.
  const Case cases[] = {
      {"chunk past the end", runaway, "PNG chunks run past the end"},
      {"no end chunk", encodePng(test::gradientPicture(8, 8)).substr(0, 57), "PNG chunks run past the end"},
      {"too wide", test::pngHeaderClaiming(4097, 16), "larger than 4096x4096"},
      {"too tall jpeg", test::jpegHeaderClaiming(16, 5000), "larger than 4096x4096"},
      {"cut short", brokenPng, "PNG chunks run past the end"},
      {"not a picture", "GIF89a....", "not a PNG or JPEG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    Picture p = decodePicture(c.bytes, error);
    EXPECT_TRUE(p.placeholder);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Grey with a dark cross through the centre, so a missing picture is plain to see.
  Picture p = placeholderPicture();
  ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width * p.height * 4));
  // Reads the red byte of a pixel, enough for a grey picture. Row 4 of the middle column serves as
  // the light background.
  auto shade = [&](int x, int y) { return p.rgba[(y * p.width + x) * 4]; };
  EXPECT_LT(shade(p.width / 2, p.height / 2), shade(p.width / 2, 4));
  EXPECT_LT(shade(0, 0), shade(p.width / 2, 4));
}

}  // namespace
}  // namespace rd
