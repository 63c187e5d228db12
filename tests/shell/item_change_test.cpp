// The carrier: one for the whole run, kept across loads with its map number; the test flag.
#include <string>

#include "platform/core/scene_data.h"
#include "shell/item_change.h"
#include "shell/keys.h"
#include "shell/main_menu.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

using ItemChangeTest = ShellTest;

TEST_F(ItemChangeTest, TheFirstCarrierIsKeptAcrossLoadsWithItsMapAndLaterCopiesRemoveThemselves) {
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  Ref<ItemChange> first = ItemChange::Instance;
  ASSERT_TRUE(first);
  frame();  // the preloader moves on to the hub, which holds a carrier of its own (map 9)
  ASSERT_EQ(engine.scene().name(), "Hub");
  frame();
  EXPECT_EQ(ItemChange::Instance.get(), first.get());
  EXPECT_EQ(engine.scene().findObjectsOfType<ItemChange>().size(), 1u);
  EXPECT_EQ(first->MapNumber, 0);

  component<MainMenu>("Menu").FreeToPlay(3);
  frame();
  ASSERT_EQ(engine.scene().name(), "LoadingMain");
  ASSERT_TRUE(first);
  EXPECT_EQ(ItemChange::Instance.get(), first.get());
  EXPECT_EQ(first->MapNumber, 3);

  // Back in the hub (whose copy says map 9): the chosen map is still the one that travels.
  engine.loadScene(1);
  frame();
  frame();
  EXPECT_EQ(ItemChange::Instance->MapNumber, 3);
}

TEST_F(ItemChangeTest, ADestroyedCarrierHandsOverToTheCarrierOfTheNextScene) {
  ASSERT_TRUE(engine.loadSceneNow("Entry"));
  engine.scene().destroy(&ItemChange::Instance->object());
  engine.loadScene(1);
  frame();
  ASSERT_TRUE(ItemChange::Instance);
  EXPECT_EQ(ItemChange::Instance->MapNumber, 9) << "the hub's own carrier took over";
}

TEST_F(ItemChangeTest, TheTestFlagUnlocksTheSixtyRescueLevelsOnTheFirstFrame) {
  for (bool flag : {false, true}) {
    openSettings("");
    Engine e(shellFixtures());
    auto built = e.data().buildSceneText(
        R"({"objects":[{"name":"Carrier","components":[{"type":"ItemChange","Test":)" +
            std::string(flag ? "true" : "false") + "}]}]}",
        "carrier.json");
    e.scene().attachAll(built.roots);
    EXPECT_FALSE(keys::kLevel[0].present()) << "nothing is written before the first frame";
    e.frame(1.0f / 60.0f);
    int written = 0;
    for (int n = 0; n < keys::kRescueUnlockKeyCount; ++n) written += keys::kLevel[n].read();
    EXPECT_EQ(written, flag ? 60 : 0) << "Test " << flag;
    EXPECT_FALSE(keys::kLevel[60].present());
  }
}

}  // namespace
}  // namespace rd::test
