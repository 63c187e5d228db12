// The committed sound effects decode as the game expects them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/audio/wav.h"

namespace rd {
namespace {

TEST(SoundAssets, EveryEffectIsAShortMono16BitClip) {
  const char* names[] = {"click", "button", "hit_soft", "crash", "explosion", "cry1", "cry2", "cry3",
                         "engine_loop", "swoosh", "whoosh_throw", "ice_crack", "shot", "balloon_pop",
                         "fruit_pickup", "coin", "blood_splat", "bone_break"};
  for (const char* name : names) {
    // The path leads to the source assets, so the check covers the committed files themselves.
    std::string path = std::string(RAGDOLL_SOURCE_ASSETS) + "/sounds/" + name + ".wav";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto pcm = parseWav(bytes, error);
    // Stops the test at the first file that fails to parse, because pcm is dereferenced below.
    ASSERT_TRUE(pcm) << name << ": " << error;
    EXPECT_EQ(pcm->channels, 1) << name;
    EXPECT_EQ(pcm->sampleRate, 44100) << name;
    // Frames count one sample per channel, so 22050 frames at 44100 Hz last half a second.
    double seconds = static_cast<double>(pcm->frames()) / pcm->sampleRate;
    EXPECT_GT(seconds, 0.02) << name;
    EXPECT_LT(seconds, 3.0) << name;
  }
}

}  // namespace
}  // namespace rd
