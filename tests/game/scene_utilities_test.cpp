// The small scene utilities: the screen-filling background, the scrolling texture, the effect that
// removes itself, the stored score label and the numbered capture key.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/register_all.h"
#include "game/particle_effect.h"
#include "game/sprite_scaler.h"
#include "game/stats.h"
#include "game/take_screen_shot.h"
#include "game/texture_mover.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"
#include "../temp_folder.h"

namespace rd::test {
namespace {

// Each test gets its own engine with a tagged main camera and an input module. No renderer is
// added here, so a test that needs real captures has to add one itself.
class SceneUtilitiesTest : public ::testing::Test {
protected:
  SceneUtilitiesTest() {
    registerAllTypes();
    openSettings("");
    engine.addModule(std::make_unique<InputModule>());
    Object* cam = engine.scene().createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->orthographicSize = 5;
  }
  ~SceneUtilitiesTest() override { engine.shutdown(); }
  void frame() { engine.frame(1.0f / 60.0f); }
  // Press and release are queued in separate frames, so each is seen as its own change. Without
  // the release, a second tap would find the key still down and would not count as a new press.
  void tapG() {
    auto& in = engine.module<InputModule>()->state();
    in.queue(InputChange{InputChange::Kind::Key, 0, {0, 0}, "G", true});
    frame();
    in.queue(InputChange{InputChange::Kind::Key, 0, {0, 0}, "G", false});
    frame();
  }
  Engine engine{RAGDOLL_SOURCE_ASSETS};
};

TEST_F(SceneUtilitiesTest, TheBackgroundIsScaledToTheScreenTimesItsOffset) {
  auto* scaler = engine.scene().createObject("Sky")->addComponent<SpriteScaler>();
  scaler->offset = 0.5f;
  frame();
  const Vec3 scale = scaler->object().localScale();
  EXPECT_NEAR(scale.x, 10 * 16.0f / 9.0f * 0.5f, 1e-3f);  // 1280 x 720 showing 10 units of height
  EXPECT_NEAR(scale.y, 5, 1e-3f);
  EXPECT_EQ(scale.z, 1);
}

// The offset is the time divided by Speed.x, so a larger value scrolls more slowly: after 120
// frames, or 2 s, at 4 it stands at 0.5. The 9 in y has no effect.
TEST_F(SceneUtilitiesTest, TheTextureScrollsOneRepeatEverySpeedXSeconds) {
  Object* o = engine.scene().createObject("Clouds");
  auto* mesh = o->addComponent<MeshRenderer>();
  auto* mover = o->addComponent<TextureMover>();
  mover->thimat = mesh;
  mover->Speed = {4, 9};
  for (int f = 0; f < 120; ++f) frame();
  EXPECT_NEAR(mesh->textureOffset.x, engine.time().time / 4, 1e-4);
  EXPECT_EQ(mesh->textureOffset.y, 0);
  mover->Speed = {0, 0};
  frame();  // no division by zero: it holds still
  // The held offset is that of the frame before, hence the time less one frame. A frame's scroll
  // would be about 0.004, so the tolerance of 0.001 still notices one.
  EXPECT_NEAR(mesh->textureOffset.x, (engine.time().time - 1.0 / 60) / 4, 1e-3);
}

// 55 frames are 0.92 s and 65 are 1.08 s, which leaves five frames on either side of the limit for
// rounding. The Ref turns empty when its object is destroyed, so it can be tested afterwards where
// a plain pointer would dangle.
TEST_F(SceneUtilitiesTest, AnEffectLeavesTheSceneOneSecondAfterItShows) {
  Ref<Object> puff = engine.scene().createObject("Puff");
  puff->addComponent<ParticleEffect>();
  for (int f = 0; f < 55; ++f) frame();
  EXPECT_TRUE(puff);
  for (int f = 0; f < 10; ++f) frame();
  EXPECT_FALSE(puff);
}

TEST_F(SceneUtilitiesTest, TheScoreLabelShowsTheStoredInfiniteScore) {
  // -1 stands for nothing stored and has to come first, because the later values stay in the
  // store. The "-" put into the label shows that the 0 was really written.
  for (int stored : {-1, 0, 4321}) {
    if (stored >= 0) keys::kInfScore.write(stored);
    auto* label = engine.scene().createObject("Score")->addComponent<UiText>();
    label->text = "-";
    engine.scene().createObject("Stats")->addComponent<Stats>()->InfiniteScore = label;
    frame();
    EXPECT_EQ(label->text, std::to_string(stored < 0 ? 0 : stored));
  }
}

TEST_F(SceneUtilitiesTest, EachPressOfGWritesTheNextNumberedCaptureAndOneKeySurvivesSceneLoads) {
  std::string error;
  engine.addModule(RenderModule::open(true, 320, 180, error));
  TempFolder folder;
  const auto previous = std::filesystem::current_path();
  // Captures land in the working directory, so the test moves into a temporary folder and moves
  // back at the end. The checks in between are EXPECTs, which do not return early and skip that
  // step.
  std::filesystem::current_path(folder.path());
  keys::kNumber.write(7);  // numbering goes on from a previous run
  auto* first = engine.scene().createObject("Capture")->addComponent<takeScreenShot>();
  Ref<Object> second = engine.scene().createObject("Capture 2");
  second->addComponent<takeScreenShot>();
  // After the first frame one capture key has made itself persistent; by the end of the second the
  // surplus one is gone.
  frame();
  EXPECT_TRUE(first->object().persistent());
  frame();
  EXPECT_FALSE(second) << "a second capture key would write two files a press";
  tapG();
  tapG();
  EXPECT_EQ(first->resolution, "320X180");
  // The stored number is the next one to use: two presses from 7 write files 7 and 8 and leave 9.
  EXPECT_EQ(keys::kNumber.read(), 9);
  EXPECT_TRUE(std::filesystem::exists(folder.file("Ragdoll_ScreenShot-320X180-7.png")));
  EXPECT_TRUE(std::filesystem::exists(folder.file("Ragdoll_ScreenShot-320X180-8.png")));
  std::filesystem::current_path(previous);
}

// With no render module the capture fails, and the number stays at 0, so the next successful one
// leaves no gap in the file names.
TEST_F(SceneUtilitiesTest, ACaptureThatCannotBeWrittenIsNotCounted) {
  auto* key = engine.scene().createObject("Capture")->addComponent<takeScreenShot>();
  frame();
  LogCapture log;
  tapG();  // nothing draws here
  EXPECT_EQ(keys::kNumber.read(), 0);
  EXPECT_TRUE(log.contains("could not capture")) << log.text();
  engine.scene().destroy(&key->object());
  frame();
}

TEST(TakeScreenShotNames, AFreshInstallStartsAtZero) {
  openSettings("");
  EXPECT_EQ(keys::kNumber.read(), 0);
  EXPECT_EQ(takeScreenShot::fileName("800X600", keys::kNumber.read()), "Ragdoll_ScreenShot-800X600-0.png");
}

}  // namespace
}  // namespace rd::test
