/*
 * Feeds WAV images built in memory to parseWav and checks both results: decoded 16-bit samples, or
 * nothing together with a reason in the error string. Good images cover chunk skipping, 8-bit
 * samples and more than two channels. The broken ones start from makeWav with one property
 * spoiled, or are bytes that never formed a WAV file.
 */
#include "platform/audio/wav.h"

#include <gtest/gtest.h>

#include "wav_builder.h"

namespace rd {
namespace {

using test::makeWav;
using test::WavSpec;

TEST(Wav, ReadsStereoPastAnOddSizedExtraChunk) {
  // The extra chunk is three bytes long, so makeWav adds a pad byte. The parser has to skip four
  // bytes or it misses the data chunk.
  WavSpec spec{.channels = 2, .sampleRate = 22050, .samples = {1, -2, 300, -32768, 32767, 7}, .extraChunk = "odd"};
  std::string error;
  auto pcm = parseWav(makeWav(spec), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sampleRate, 22050);
  // Six samples over two channels make three frames.
  EXPECT_EQ(pcm->frames(), 3);
  EXPECT_EQ(pcm->samples, spec.samples);
}

struct BrokenCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* reason;  // a fragment of the message
};

TEST(Wav, OtherSampleLayoutsBecomeSixteenBitMonoOrStereo) {
  const std::vector<std::int16_t> some = {1000, 2000, 3000, 4000, 5000, 6000};
  std::string error;
  // Six samples in six channels are a single frame, which has to come out as stereo.
  auto surround = parseWav(makeWav({.channels = 6, .samples = some}), error);
  ASSERT_TRUE(surround) << error;
  EXPECT_EQ(surround->channels, 2);
  EXPECT_EQ(surround->frames(), 1);
  // Each value is written low byte first, so 0x7F80 becomes 128, 127 and 0x01FF becomes 255, 1.
  auto bytes = makeWav({.bits = 8, .samples = {0x7F80, 0x01FF}});  // four 8-bit samples: 128 127 255 1
  auto eight = parseWav(bytes, error);
  ASSERT_TRUE(eight) << error;
  ASSERT_EQ(eight->frames(), 4);
  EXPECT_EQ(eight->samples[0], 0);           // 128 is silence
  EXPECT_GT(eight->samples[2], 30000);       // 255 is near the top
  EXPECT_LT(eight->samples[3], -30000);      // 1 is near the bottom
}

TEST(Wav, RejectsBrokenFilesWithAReason) {
  const std::vector<std::int16_t> some = {1, 2, 3, 4};
  const std::string text = "hello, not a sound";
  // The header claims 1000 data bytes while only 8 follow.
  auto truncated = makeWav({.samples = some, .dataSizeOverride = 1000});
  // The 30-byte cut falls inside the format chunk, whose content starts at byte 20 and is 16 bytes
  // long.
  const BrokenCase cases[] = {
      {"empty", {}, "not a usable WAV file"},
      {"text", {text.begin(), text.end()}, "not a usable WAV file"},
      {"unknown encoding", makeWav({.format = 77, .samples = some}), "not a usable WAV file"},
      {"zero rate", makeWav({.sampleRate = 0, .samples = some}), "not a usable WAV file"},
      {"no data", makeWav({.samples = some, .withData = false}), "not a usable WAV file"},
      {"empty data", makeWav({.samples = {}}), "no samples"},
      {"truncated", truncated, "not a usable WAV file"},
      {"data claiming 4 GB", makeWav({.samples = some, .dataSizeOverride = 0xffff0f80u}), "claims more bytes"},
      {"cut inside the header", {truncated.begin(), truncated.begin() + 30}, "not a usable WAV file"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a reason left by the previous one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(parseWav(c.bytes, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace rd
