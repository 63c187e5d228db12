#include "platform/audio/wav.h"

#include <gtest/gtest.h>

#include "wav_builder.h"

namespace rd {
namespace {

using test::makeWav;
using test::WavSpec;

TEST(Wav, ReadsStereoPastAnOddSizedExtraChunk) {
  WavSpec spec{.channels = 2, .sampleRate = 22050, .samples = {1, -2, 300, -32768, 32767, 7}, .extraChunk = "odd"};
  std::string error;
  auto pcm = parseWav(makeWav(spec), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sampleRate, 22050);
  EXPECT_EQ(pcm->frames(), 3);
  EXPECT_EQ(pcm->samples, spec.samples);
}

struct BrokenCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* reason;  // a fragment of the message
};

TEST(Wav, RejectsBrokenAndUnsupportedFilesWithAReason) {
  const std::vector<std::int16_t> some = {1, 2, 3, 4};
  const std::string text = "hello, not a sound";
  auto truncated = makeWav({.samples = some, .dataSizeOverride = 1000});
  const BrokenCase cases[] = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"text", {text.begin(), text.end()}, "not a RIFF/WAVE file"},
      {"float samples", makeWav({.format = 3, .samples = some}), "not PCM"},
      {"8-bit", makeWav({.bits = 8, .samples = some}), "8-bit samples"},
      {"surround", makeWav({.channels = 6, .samples = some}), "6 channels"},
      {"zero rate", makeWav({.sampleRate = 0, .samples = some}), "sample rate 0"},
      {"no data", makeWav({.samples = some, .withData = false}), "no data chunk"},
      {"empty data", makeWav({.samples = {}}), "no samples"},
      {"truncated", truncated, "past the end"},
      {"cut inside the header", {truncated.begin(), truncated.begin() + 30}, "past the end"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseWav(c.bytes, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace rd
