// The scene relays and the start menu: where each one leads.
#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "shell/keys.h"
#include "shell/loading.h"
#include "shell/new_main.h"
#include "shell/splash.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

// Puts a single relay into a plain scene, so any scene change that follows comes from that relay.
class RelaysTest : public ShellTest {
protected:
  // The scene "Main" with one more object, "Relay", holding the behaviour `type`.
  void relayScene(const std::string& type) {
    // The type name goes into the JSON as it is and must be one the registry knows. Reloading
    // "Main" also gives a test a clean start for a second relay.
    ASSERT_TRUE(engine.loadSceneNow("Main"));
    auto built = engine.data().buildSceneText(
        R"({"objects":[{"name":"Relay","components":[{"type":")" + type + R"("}]}]})", "relay.json");
    engine.scene().attachAll(built.roots);
  }
};

TEST_F(RelaysTest, LoadingGoesToTheStoredSceneOrBackToTheHub) {
  struct Case {
    const char* stored;  // nullptr: never written
    const char* arrives;
    const char* line;
  };
  // An absent key and an empty string are treated alike and log the same line. A name outside the
  // build gets its own line, but ends in the hub too.
  const Case cases[] = {
      {"Main", "Main", nullptr},
      {nullptr, "Hub", "Loading: no scene stored under \"LevelLoad\"; back to the menu"},
      {"", "Hub", "Loading: no scene stored under \"LevelLoad\"; back to the menu"},
      {"InfiniteMode", "Hub",
       "Loading: scene 'InfiniteMode' stored under \"LevelLoad\" is not in the build; back to the menu"},
  };
  for (const Case& c : cases) {
    // A new store for each case. Without it the nullptr case would still find the "Main" written
    // by the case before.
    openSettings("");
    if (c.stored) keys::kLevelLoad.write(c.stored);
    relayScene("Loading");
    LogCapture log;
    component<Loading>("Relay").LoadScene();
    // LoadScene only asks for the load; the frame carries it out.
    frame();
    EXPECT_EQ(engine.scene().name(), c.arrives) << (c.stored ? c.stored : "(absent)");
    if (c.line) {
      EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
  }
}

// In the fixture build the scene at index 1 is "Hub". PreLoader goes there by itself, while Splash
// stays until NextScene is called.
TEST_F(RelaysTest, PreLoaderAndSplashLeadToBuildIndexOne) {
  relayScene("PreLoader");
  frame();  // the first frame asks for the load, which happens at its end
  EXPECT_EQ(engine.scene().name(), "Hub");

  relayScene("Splash");
  frame();
  EXPECT_EQ(engine.scene().name(), "Main") << "the splash waits for NextScene";
  // The method is called by its name, and a true result is required, so renaming it breaks the
  // test here.
  ASSERT_TRUE(callMethod(component<Splash>("Relay"), "NextScene"));
  frame();
  EXPECT_EQ(engine.scene().name(), "Hub");
}

TEST_F(RelaysTest, NewMainPlaysTheSandboxAndOpensTheLinksOfTheStore) {
  relayScene("NewMain");
  NewMain& menu = component<NewMain>("Relay");
  menu.Rate();
  keys::kAppId.write("com.example.changed");  // read at the moment of the click
  menu.Rate();
  menu.More();
  keys::kChannelLink.write("https://video.example/ours");
  menu.More();
  // Two clicks on each button, before and after its key changes: the old value must not be kept
  // from the first click.
  EXPECT_EQ(recordedLinks(), (std::vector<std::string>{
                                 "market://details?id=com.studio.ragdoll",
                                 "market://details?id=com.example.changed",
                                 keys::kChannelLink.fallback,
                                 "https://video.example/ours",
                             }));
  // Comes last because the load replaces the scene that the menu reference belongs to.
  menu.Play();
  frame();
  EXPECT_EQ(engine.scene().name(), "Game");
}

}  // namespace
}  // namespace rd::test
