// Sound sources played through the offline loopback device: what they render is measured.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_voice.h"
#include "platform/core/log.h"
#include "render_measure.h"
#include "wav_builder.h"

namespace rd {
namespace {

using test::Measure;
using test::measure;
// Must match the default rate of measure(), because the tests call it without one and it divides
// sample counts by that rate.
constexpr int kRate = 44100;

// Each test gets its own loopback device with four sources. Sound advances only when a test calls
// render, so the results do not depend on real time.
class Playback : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(audio->silent()) << "this OpenAL has no loopback device";
    tone = audio->clipFromMemory(test::toneWav(0.25), "tone");
    ASSERT_TRUE(tone);
  }

  // Renders until `voice` has finished (at most `limit` seconds), then a little more.
  std::vector<float> renderUntilDone(const SoundVoice& voice, double limit = 3) {
    // The limit keeps a voice that never ends, such as a looping one, from hanging the test. With
    // 3 seconds the loop stops once 132300 samples are collected.
    std::vector<float> out;
    while (voice.isPlaying() && out.size() < limit * kRate) append(out, 512);
    // About 46 ms more, so that any sound after the voice reports its end is measured too.
    append(out, 2048);
    return out;
  }
  void append(std::vector<float>& out, int frames) {
    auto block = audio->render(frames);
    out.insert(out.end(), block.begin(), block.end());
  }

  // Declared before the clip, so the clip is destroyed first, while the audio system still exists.
  std::unique_ptr<AudioSystem> audio = AudioSystem::openLoopback(kRate, 4);
  std::shared_ptr<const SoundClip> tone;
};

TEST_F(Playback, PitchStretchesTheSoundInTime) {
  struct Case {
    float pitch;
    double seconds;
  };
  // The length is 0.25 s divided by the pitch: 0.5 s at half pitch and 0.125 s at double. The peak
  // stays at the tone's own 0.5, since pitch must not change loudness.
  for (Case c : {Case{1, 0.25}, Case{0.5, 0.5}, Case{2, 0.125}}) {
    SoundVoice voice;
    voice.setClip(tone);
    voice.setPitch(c.pitch);
    voice.play();
    ASSERT_TRUE(voice.isPlaying()) << c.pitch;
    Measure m = measure(renderUntilDone(voice));
    EXPECT_NEAR(m.seconds, c.seconds, 0.002) << "pitch " << c.pitch;
    EXPECT_NEAR(m.peak, 0.5, 0.05) << "pitch " << c.pitch;
    EXPECT_FALSE(voice.isPlaying());
  }
}

TEST_F(Playback, PitchNearZeroHoldsTheSoundUntilItRises) {
  SoundVoice voice;
  voice.setClip(tone);
  voice.setPitch(0);
  voice.play();
  // Half a second is twice the tone's length, so a sound that was merely inaudible would have run
  // out by now.
  EXPECT_EQ(measure(audio->render(kRate / 2)).peak, 0.0f);
  EXPECT_TRUE(voice.isPlaying()) << "a held sound is still playing";

  voice.setPitch(1);
  // The full quarter second is still to come, so the wait used up none of the clip.
  EXPECT_NEAR(measure(renderUntilDone(voice)).seconds, 0.25, 0.002);
}

TEST_F(Playback, ListenerVolumeZeroSilencesEverySoundWithoutStoppingIt) {
  SoundVoice voice;
  voice.setClip(tone);
  voice.setLoop(true);
  audio->setListenerVolume(0);
  voice.play();
  voice.playOneShot(tone);
  EXPECT_EQ(measure(audio->render(4096)).peak, 0.0f);
  EXPECT_TRUE(voice.isPlaying());

  audio->setListenerVolume(1);
  audio->render(1024);  // let the gain settle
  EXPECT_GT(measure(audio->render(4096)).peak, 0.4f);
}

TEST_F(Playback, OneShotsOverlapAndStopEndsThemAll) {
  SoundVoice voice;
  // Volume 0.5 on a tone of amplitude 0.5 gives a peak of 0.25.
  voice.playOneShot(tone, 0.5f);
  float single = measure(renderUntilDone(voice)).peak;
  ASSERT_NEAR(single, 0.25f, 0.03f);

  voice.playOneShot(tone, 0.5f);
  voice.playOneShot(tone, 0.5f);  // in phase with the first: together they sound twice as loud
  // Each one-shot holds a source of its own. The first one has been rendered to its end and its
  // source is free again, hence 2 and not 3.
  EXPECT_EQ(audio->pool()->busyCount(), 2);
  EXPECT_NEAR(measure(audio->render(4096)).peak, 2 * single, 0.03f);

  voice.stop();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(measure(audio->render(4096)).peak, 0.0f);
}

// A lower number means a more important sound. When no source is free, a new sound may replace the
// least important one playing, but only if it matters more itself.
TEST_F(Playback, AFullPoolGivesWayToMoreImportantSoundsOnly) {
  // Four sources: three loops of rank 100, 200, 150, then two more sounds.
  SoundVoice a, b, c, urgent, minor;
  int rank = 100;
  for (SoundVoice* v : {&a, &b, &c}) {
    v->setClip(tone);
    v->setLoop(true);
    v->setPriority(rank);
    v->play();
    // Steps from 100 to 200 and then to 150, so a, b and c get those ranks in turn. The least
    // important voice is thus neither the oldest nor the newest.
    rank = rank == 100 ? 200 : 150;
  }
  // Rank 10 takes the fourth and last source, so the next play finds the pool full.
  SoundVoice filler;
  filler.setClip(tone);
  filler.setLoop(true);
  filler.setPriority(10);
  filler.play();

  urgent.setClip(tone);
  urgent.setPriority(50);
  urgent.play();
  EXPECT_TRUE(urgent.isPlaying());
  EXPECT_FALSE(b.isPlaying()) << "rank 200 was the least important";
  EXPECT_TRUE(a.isPlaying() && c.isPlaying() && filler.isPlaying());

  minor.setClip(tone);
  minor.setPriority(250);
  // Ranks 100, 150, 10 and 50 are playing now, and 250 is behind them all. Nothing has been
  // rendered, so urgent, which does not loop, still holds its source.
  minor.play();
  EXPECT_FALSE(minor.isPlaying()) << "everything playing matters more";
  EXPECT_EQ(audio->pool()->busyCount(), 4);
}

TEST_F(Playback, BrokenClipsLogOnceAndPlayNothing) {
  LogCapture log;
  std::string text = "not a sound at all";
  auto broken = audio->clipFromMemory(std::vector<std::uint8_t>(text.begin(), text.end()), "junk.wav");
  EXPECT_FALSE(broken);
  // Searching backwards from position 0 can match only at the start, so this checks that the log
  // begins with the text. The parser's own reason follows the bracket.
  EXPECT_EQ(log.text().rfind("Audio: cannot load sound 'junk.wav': not a usable WAV file (", 0), 0u) << log.text();
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);

  log.clear();
  std::string missing = ::testing::TempDir() + "no_such_sound.wav";
  EXPECT_FALSE(audio->clip(missing));
  // The failure is remembered, so a second request for the same path adds no second line.
  EXPECT_FALSE(audio->clip(missing)) << "asked again";
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
  EXPECT_TRUE(log.contains("no_such_sound.wav"));

  SoundVoice voice;
  voice.setClip(broken);
  voice.play();
  voice.playOneShot(nullptr);
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(Playback, VoicesAndClipsMayOutliveTheAudioSystem) {
  SoundVoice voice;
  voice.setClip(tone);
  voice.setLoop(true);
  voice.play();
  ASSERT_TRUE(voice.isPlaying());
  // Destroys the system while a voice is playing and the test still holds the clip. The clip's
  // buffer number must drop to 0 and the voice must report that it has stopped.
  audio.reset();

  EXPECT_EQ(AudioSystem::current(), nullptr);
  EXPECT_EQ(tone->buffer(), 0u);
  EXPECT_FALSE(voice.isPlaying());
  // With the system gone, these calls must simply do nothing.
  voice.setPitch(0.5f);
  voice.play();
  voice.stop();

  // A new system does not mistake the old handles for its own.
  auto again = AudioSystem::openLoopback(kRate, 4);
  // The new system may hand out the same source numbers as the old one. Stopping the old voice
  // must therefore leave this sound playing.
  SoundVoice other;
  other.setClip(again->clipFromMemory(test::toneWav(0.25), "tone"));
  other.play();
  EXPECT_FALSE(voice.isPlaying());
  voice.stop();
  EXPECT_TRUE(other.isPlaying());
}

}  // namespace
}  // namespace rd
