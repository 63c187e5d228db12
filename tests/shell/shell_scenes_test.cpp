// The game's own shell scenes, driven headless: splash, hub, the carrier's skins and where each hub
// button leads.
#include <gtest/gtest.h>

#include "../scene_test.h"

#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "app/register_all.h"
#include "platform/services/ads_service.h"
#include "platform/services/links.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"

namespace rd::test {
namespace {

// Runs on the game's own assets instead of the small fixture build, so it also checks how the real
// scenes are wired. It derives from SceneTest directly and therefore does its own link recording
// and banner cleanup.
class ShellScenesTest : public SceneTest {
protected:
  ShellScenesTest() : SceneTest(RAGDOLL_SOURCE_ASSETS) {
    setLinkRecording(true);
    clearRecordedLinks();
  }
  ~ShellScenesTest() override {
    // The ads service outlives the test, and the hub test ends with the banner still up.
    ads().hideBanner();
    setLinkRecording(false);
  }
  // Sends the click by object path through the engine, so the scene's own wiring from button to
  // method is exercised. The 0.1 s afterwards lets a requested load finish before the caller looks
  // at the scene name.
  void click(const std::string& path) {
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = path;
    engine.inputEvent(e);
    run(0.1f);
  }
};

// True only if all nine sprites are set and real and the text is not empty. The null test comes
// first, since the placeholder test follows the pointer.
bool dressed(const Skin& s) {
  for (const SpritePtr* p : {&s.Head, &s.Chest, &s.Stomch, &s.Hips, &s.Leg, &s.Foot, &s.Hand, &s.Elbow, &s.Boat})
    if (!*p || (*p)->isPlaceholder()) return false;
  return !s.Text.empty();
}

TEST_F(ShellScenesTest, TheSplashLeadsToTheHubWithTheCarrierAndItsSkins) {
  ASSERT_TRUE(engine.loadSceneNow(engine.buildScenes().at(0)));
  // Long enough for the splash to run out and hand over without any input.
  run(3.0f);
  ASSERT_EQ(engine.scene().name(), "MainMenu");
  ItemChange* carrier = ItemChange::Instance.get();
  // Asserted, not just expected, because the checks below go through the pointer.
  ASSERT_NE(carrier, nullptr);
  // Exactly one of each: a duplicate carrier or ads object in the hub would fail here.
  EXPECT_EQ(engine.scene().findObjectsOfType<ItemChange>().size(), 1u);
  EXPECT_EQ(engine.scene().findObjectsOfType<EasyAds>().size(), 1u);
  EXPECT_GE(carrier->EnemySkins.size(), 6u);
  EXPECT_GE(carrier->StickMan.size(), 4u);
  for (const Skin& s : carrier->EnemySkins) EXPECT_TRUE(dressed(s)) << s.Text;
  for (const Skin& s : carrier->StickMan) EXPECT_TRUE(dressed(s)) << s.Text;
  EXPECT_TRUE(dressed(carrier->PlayerSkin));
}

TEST_F(ShellScenesTest, HubButtonsLeadWhereTheirModesAre) {
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  run(0.1f);
  // Every mode's tile opens its mode.
  const std::pair<const char*, const char*> tiles[] = {
      {"/Canvas/Main/Modes/Crash", "StickMain"},
      {"/Canvas/Main/Modes/FlyRunner", "FlyMod"},
      {"/Canvas/Main/Modes/CrushRunner", "Crush Mod"},
  };
  for (auto& [button, scene] : tiles) {
    click(button);
    EXPECT_EQ(engine.scene().name(), scene) << button;
    // The click has left the hub, and the next tile's path exists only there.
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    run(0.1f);
  }
  click("/Canvas/Main/Rate");
  click("/Canvas/Main/More");
  EXPECT_EQ(recordedLinks().size(), 2u);

  // The sandbox tile does not change the scene: it opens the levels panel, where the map is picked
  // next, and the banner comes with it.
  click("/Canvas/Main/Modes/Sandbox");
  EXPECT_TRUE(ads().bannerOnScreen());
  click("/Canvas/Levels/Board/Maps/Snow");
  ASSERT_EQ(engine.scene().name(), "LoadingMain");
  // The Snow button stands for map 3. The number is read from the carrier after the scene change,
  // so it has to survive the load.
  EXPECT_EQ(ItemChange::Instance->MapNumber, 3);
}

}  // namespace
}  // namespace rd::test
