// The sound source component on scene objects, played through the loopback device.
#include "platform/audio/sound_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_system.h"
#include "platform/audio/register.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "../../temp_folder.h"
#include "render_measure.h"
#include "wav_builder.h"

namespace rd {
namespace {

// An assets folder holding sounds/tone.wav: a quarter second of 440 Hz at half scale. Each test
// process writes its own, since the tests run side by side.
std::string fixtureAssets() {
  // The folder comes first because the root below is built from its path. Both are set up on the
  // first call and kept for the whole process, so all fixtures share one copy of the file.
  static const test::TempFolder folder;
  static const std::string root = [] {
    auto dir = std::filesystem::path(folder.path());
    std::filesystem::create_directories(dir / "sounds");
    auto bytes = test::toneWav(0.25);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the path is returned.
    std::ofstream(dir / "sounds" / "tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir.string();
  }();
  return root;
}

// The audio system is declared before the engine. It is therefore there before any source is made
// and is destroyed after the scene and its sources.
class SoundSourceTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(audio->silent()); }

  SoundSource* make(bool playOnAwake, const std::string& clip) {
    // The object stays detached until its source is fully set up. Attaching it is what triggers
    // play on awake, so the flag and the clip must be in place by then.
    Object* o = engine.scene().createDetached("speaker");
    auto* s = o->addComponent<SoundSource>();
    s->playOnAwake = playOnAwake;
    s->setClip({clip});
    // Looping keeps the quarter-second tone from running out between checks.
    s->setLoop(true);
    engine.scene().attach(o);
    return s;
  }
  // Renders about 93 ms, some 40 periods of the tone, which is enough to reach its full height.
  // Each call also moves playback on by that much.
  float peak() { return test::measure(audio->render(4096)).peak; }

  std::unique_ptr<AudioSystem> audio = AudioSystem::openLoopback(44100, 4);
  Engine engine{fixtureAssets()};
};

TEST_F(SoundSourceTest, PlaysWhileEnabledOnAnActiveObject) {
  SoundSource* s = make(true, "sounds/tone.wav");
  EXPECT_TRUE(s->isPlaying()) << "play on awake";
  EXPECT_GT(peak(), 0.4f);

  s->object().setActive(false);
  EXPECT_FALSE(s->isPlaying());
  // Play is refused while the object is inactive. The sound that returns below comes from play on
  // awake, which applies each time the object becomes active and not just the first time.
  s->play();
  EXPECT_FALSE(s->isPlaying()) << "an inactive object stays quiet";
  s->object().setActive(true);
  EXPECT_TRUE(s->isPlaying()) << "play on awake plays again when enabled";

  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(peak(), 0.0f);
}

TEST_F(SoundSourceTest, WithoutPlayOnAwakeItWaitsForPlayAndOneShotsOverlap) {
  SoundSource* s = make(false, "sounds/tone.wav");
  EXPECT_FALSE(s->isPlaying());
  s->play();
  // Both plays start before anything is rendered, so they line up and two peaks of 0.5 add to
  // about 1. The one-shot takes a second source and does not replace the loop.
  s->playOneShot({"sounds/tone.wav"}, 1);
  EXPECT_EQ(audio->pool()->busyCount(), 2);
  EXPECT_GT(peak(), 0.9f) << "two in-phase plays of a half-scale tone";
}

// Sets the fields by name through the registered type, as scene data would, and then measures
// whether they had an effect. Each one must be registered under the name used here.
TEST_F(SoundSourceTest, SceneDataFieldsReachThePlay) {
  registerAudioTypes(Registry::global());
  const TypeInfo* info = Registry::global().find("SoundSource");
  ASSERT_TRUE(info);
  SoundSource* s = make(false, "");
  LoadContext ctx;
  // The loop value of false replaces the true that make() sets. Without it the source would still
  // be playing at the end.
  const Json fields = {{"clip", "sounds/tone.wav"}, {"volume", 0.25}, {"pitch", 2.0}, {"loop", false},
                       {"priority", 10}, {"mute", false}, {"playOnAwake", false}};
  for (auto& [name, value] : fields.items()) {
    ASSERT_TRUE(info->field(name)) << name;
    info->field(name)->read(*s, value, ctx);
  }
  s->play();
  // Half a second is far longer than the expected 0.125 s, so the sound ends within this block.
  test::Measure m = test::measure(audio->render(44100 / 2));
  EXPECT_NEAR(m.seconds, 0.125, 0.002) << "pitch 2 halves the quarter second";
  EXPECT_NEAR(m.peak, 0.125f, 0.02f) << "volume 0.25 of half scale";
  EXPECT_FALSE(s->isPlaying()) << "not looping";
}

TEST_F(SoundSourceTest, AMissingClipLogsOnceAndStaysQuiet) {
  // Capturing must begin before make(), because play on awake already asks for the clip there. The
  // explicit play asks again, and still one line is allowed.
  LogCapture log;
  SoundSource* s = make(true, "sounds/nothing_here.wav");
  s->play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
  EXPECT_TRUE(log.contains("nothing_here.wav"));
}

}  // namespace
}  // namespace rd
