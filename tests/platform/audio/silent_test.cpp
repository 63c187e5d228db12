// Without a device the game runs silent: clips still load, every sound call is a no-op.
#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_voice.h"
#include "platform/core/log.h"
#include "wav_builder.h"

namespace rd {
namespace {

// The capture starts before the system opens and is compared as a whole at the end, so one line
// must cover everything in between.
TEST(SilentAudio, SaysSoOnceAndIgnoresEveryCall) {
  LogCapture log;
  auto audio = AudioSystem::openSilent();
  EXPECT_TRUE(audio->silent());
  EXPECT_EQ(audio->pool(), nullptr);
  EXPECT_EQ(audio->render(512).size(), 0u);

  auto clip = audio->clipFromMemory(test::toneWav(0.5), "tone");
  ASSERT_TRUE(clip) << "clips load without a device";
  EXPECT_DOUBLE_EQ(clip->seconds(), 0.5);
  // The clip knows its length from the decoded data, but buffer 0 shows that nothing was handed to
  // a device.
  EXPECT_EQ(clip->buffer(), 0u);

  // The volume is clamped, so 3 becomes 1, even with no device.
  audio->setListenerVolume(3);
  EXPECT_EQ(audio->listenerVolume(), 1.0f);

  SoundVoice voice;
  voice.setClip(clip);
  voice.setPitch(0.5f);
  voice.setLoop(true);
  voice.play();
  voice.playOneShot(clip, 0.5f);
  EXPECT_FALSE(voice.isPlaying());
  voice.stop();
  EXPECT_EQ(log.text(), "Audio: headless, running silent\n");
}

TEST(SilentAudio, SourcesWorkWithNoAudioSystemAtAll) {
  // A precondition: a system left over from another test would make the checks below meaningless.
  ASSERT_EQ(AudioSystem::current(), nullptr);
  SoundVoice voice;
  voice.setVolume(2);
  EXPECT_EQ(voice.volume(), 1.0f);
  voice.play();
  voice.playOneShot(nullptr);
  EXPECT_FALSE(voice.isPlaying());
}

}  // namespace
}  // namespace rd
