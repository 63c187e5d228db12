// Widgets from scene data: fields, bindings, the scene's orientation, clicks by path, the dump.
#include <nlohmann/json.hpp>

#include "platform/core/dump.h"
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace rd::test {
namespace {

// Loads scene files from the fixtures folder into an engine with input and UI, then checks the
// resulting widgets as live components, through the calls a UiProbe recorded, and in the JSON
// dump. Types are registered before any load, because the loader has to build them by name. A
// click travels as an input event carrying an object path, and its effects are read after a few
// frames have run.
class UiSceneTest : public ::testing::Test {
protected:
  UiSceneTest() {
    registerUiTestTypes();
    engine.addModule(std::make_unique<InputModule>());
    engine.addModule(std::make_unique<UiModule>());
  }
  void click(const std::string& path) {
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = path;
    engine.inputEvent(e);
    for (int f = 0; f < 2; ++f) engine.frame(1.0f / 60);
  }
  // The dumped fields of `type` on the object at `path`.
  nlohmann::json dumped(const std::string& path, const std::string& type) {
    const nlohmann::json dump = dumpScene(engine);
    for (const auto& o : dump["objects"])
      if (o["path"] == path) return o["components"][type];
    // Records the failure without stopping the test. The null returned below turns into an empty
    // object when indexed, so the caller's comparison fails too instead of throwing.
    ADD_FAILURE() << "no " << path << " in the dump";
    return {};
  }

  Engine engine{std::string(RAGDOLL_TEST_DATA) + "/../platform/ui/fixtures"};
};

TEST_F(UiSceneTest, AMenuFromSceneDataTakesClicksByPathAndShowsInTheDump) {
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  EXPECT_EQ(screenSize(), glm::ivec2(720, 1280)) << "the scene asked for portrait";
  auto* probe = engine.scene().find("Probe")->getComponent<UiProbe>();
  click("/Canvas/Panel/Play");
  click("/Canvas/Panel/Locked");
  // Two clicks, one hit: Locked is not interactable, so only Play reaches the probe.
  EXPECT_EQ(probe->hits, 1);

  auto* slider = engine.scene().find("/Canvas/Panel/Volume")->getComponent<Slider>();
  EXPECT_EQ(slider->value(), 4);
  slider->setValue(6.7f);
  // The slider settles on whole numbers: 6.7 becomes 7, reported once.
  EXPECT_EQ(probe->values, (std::vector<float>{7}));

  EXPECT_EQ(dumped("/Canvas/Panel/Play/Label", "UiText")["text"], "Play");
  EXPECT_EQ(dumped("/Canvas/Panel/Locked", "Button")["interactable"], false);
  EXPECT_EQ(dumped("/Canvas/Panel/Play", "UiImage")["fillAmount"], 0.25);
  EXPECT_EQ(dumped("/Canvas/Panel/Volume", "Slider")["value"], 7);
  EXPECT_EQ(dumped("/Canvas/Panel/Play", "RectTransform")["screenRect"], nlohmann::json::parse("[160, 380, 400, 120]"));
}

TEST_F(UiSceneTest, AnUnknownFillMethodFailsTheLoadNamingTheField) {
  LogCapture log;
  EXPECT_FALSE(engine.loadSceneNow("Broken"));
  // Checked word by word, so the message may be reworded as long as it keeps all four.
  for (const char* part : {"Gauge", "UiImage", "fillMethod", "Spiral"}) EXPECT_TRUE(log.contains(part)) << log.text();
}

}  // namespace
}  // namespace rd::test
