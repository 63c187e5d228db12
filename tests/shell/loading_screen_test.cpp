// The loading screen: the bar's steps, the switch as soon as the scene is ready, and a scene that
// is not in the build.
#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "platform/ui/register.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"
#include "shell/loading_screen.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

class LoadingScreenTest : public ShellTest {
protected:
  // The UI types must be registered before screen() builds its text, which names Slider and
  // UiText.
  LoadingScreenTest() { registerUiTypes(Registry::global()); }

  // The scene "Main" plus a loading screen for `scene`; `enabled` false keeps it from starting.
  void screen(const std::string& scene, bool enabled = true) {
    ASSERT_TRUE(engine.loadSceneNow("Main"));
    // The bar and the label are built in the same text as the screen, because its fields refer to
    // them by object name.
    auto built = engine.data().buildSceneText(
        R"({"objects":[{"name":"Screen","components":[{"type":"LoadingScreen","enabled":)" +
            std::string(enabled ? "true" : "false") + R"(,"progressBar":"Bar:Slider",)"
            R"("progressText":"Label:UiText","scenename":")" + scene + R"("}]},
          {"name":"Bar","components":[{"type":"RectTransform"},{"type":"Slider","maxValue":100}]},
          {"name":"Label","components":[{"type":"UiText","text":"-"}]}]})",
        "loading.json");
    engine.scene().attachAll(built.roots);
  }
  std::string label() { return component<UiText>("Label").text; }
};

TEST_F(LoadingScreenTest, AQuickSceneReplacesTheScreenBeforeTheBarIsFull) {
  screen("Game");
  std::vector<std::string> shown;
  int frames = 0;
  // The cap of 120 frames turns a switch that never comes into a failed check instead of an
  // endless loop.
  while (engine.scene().name() == "Main" && frames < 120) {
    frame();
    ++frames;
    // Checked again because the frame may have replaced the scene and taken the label with it.
    if (engine.scene().name() == "Main") shown.push_back(label());
  }
  EXPECT_EQ(engine.scene().name(), "Game");
  EXPECT_LT(frames, 15) << "the switch waits for the scene, not for the bar";
  // This has to stop the test on failure: the next check reads four entries from the start of the
  // list.
  ASSERT_GE(shown.size(), 4u);
  // These labels fit 100 points spread over 60 frames and cut to whole numbers: 0, 1.67, 3.33 and
  // 5 give 0, 1, 3 and 5.
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
            (std::vector<std::string>{"0%", "1%", "3%", "5%"}))
      << "at 60 frames a second the label skips numbers";
}

TEST_F(LoadingScreenTest, TheBarStopsBelowOneHundredAfterASecond) {
  screen("Game", false);
  auto& loading = component<LoadingScreen>("Screen");
  // The component is disabled, so the animation is started by hand and runs without a scene load
  // to cut it short. The 120 frames are two seconds, twice what the bar needs, and the scene must
  // still be the same afterwards: a full bar does not cause the switch.
  loading.startRoutine(loading.AnimateProgressBar());
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(label(), "99%");
  EXPECT_FLOAT_EQ(component<Slider>("Bar").value(), 99);
  EXPECT_EQ(engine.scene().name(), "Main");
}

TEST_F(LoadingScreenTest, ASceneOutsideTheBuildLeadsBackToTheHub) {
  // Capture starts before the screen is built so that the failed load's message cannot be missed.
  LogCapture log;
  screen("Nowhere");
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(engine.scene().name(), "Hub");
  EXPECT_TRUE(log.contains("LoadingScreen on /Screen: cannot load the scene 'Nowhere'; back to the menu")) << log.text();
}

TEST_F(LoadingScreenTest, MoreButtonOpensTheConfiguredStorePage) {
  screen("Game", false);
  // No frame runs between this write and the press, so the button has to read the link from the
  // store when pressed.
  keys::kMoreAppLink.write("https://store.example/other");
  component<LoadingScreen>("Screen").MoreButton();
  EXPECT_EQ(recordedLinks(), (std::vector<std::string>{"https://store.example/other"}));
}

}  // namespace
}  // namespace rd::test
