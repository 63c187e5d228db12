// Type names per game mode: two modes may each have a GameController, and a scene gets its own.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene_data.h"

namespace rd {
namespace {

// The behaviours are empty because the tests care about which C++ type a name leads to, and each
// struct is a distinct type.
struct CrashController : Behaviour {};
struct RunnerController : Behaviour {};
struct Shared : Behaviour {};
// The type that every conflicting add<Twice> below tries to register; all of those calls are
// expected to fail.
struct Twice : Behaviour {};
struct CrashOnly : Behaviour {};

// The registry is global and keeps its entries from test to test, while the engine is new for
// each. SetUp therefore repeats the same registrations, which works because adding the same type
// under the same name again is accepted.
class RegistryScopeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Registry& r = Registry::global();
    r.add<Shared>("ScopeTestShared");
    r.scope("scopetest_crash").add<CrashController>("GameController");
    r.scope("scopetest_runner").add<RunnerController>("GameController");
    // A name no real mode has: the game's own modes each register a GameController too.
    r.scope("scopetest_crash").add<CrashOnly>("ScopeTestCrashOnly");
  }
  Engine engine;
};

TEST_F(RegistryScopeTest, EachModesSceneGetsItsOwnTypeOfOneName) {
  // The "mode" key picks the scope in which GameController is looked up. ScopeTestShared was
  // registered outside any mode, so a scene with a mode finds it as well.
  auto crash = engine.data().buildSceneText(
      R"({"mode": "scopetest_crash", "objects": [{"name": "C", "components": [{"type": "GameController"},
         {"type": "ScopeTestShared"}]}]})",
      "crash.json");
  auto runner = engine.data().buildSceneText(
      R"({"mode": "scopetest_runner", "objects": [{"name": "R", "components": [{"type": "GameController"}]}]})",
      "runner.json");
  ASSERT_EQ(crash.roots.size(), 1u);
  ASSERT_EQ(runner.roots.size(), 1u);
  EXPECT_NE(crash.roots[0]->getComponent<CrashController>(), nullptr);
  EXPECT_NE(crash.roots[0]->getComponent<Shared>(), nullptr);
  EXPECT_EQ(crash.roots[0]->getComponent<RunnerController>(), nullptr);
  EXPECT_NE(runner.roots[0]->getComponent<RunnerController>(), nullptr);
  // The built roots are handed to the scene only here, so objects of both modes end up side by
  // side in one scene.
  engine.scene().attachAll(crash.roots);
  engine.scene().attachAll(runner.roots);
}

TEST_F(RegistryScopeTest, ANameAModeOwnsIsUnknownOutsideItAndAnUnknownModeFails) {
  // A scene without a mode sees the common names alone. A bad mode fails even though its object
  // list is empty, so the mode is checked whether or not a type has to be looked up.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"name": "C", "components": [{"type": "GameController"}]}]})", "unknown type 'GameController'"},
      {R"({"mode": "nosuchmode", "objects": []})", "unknown mode 'nosuchmode'"},
      {R"({"mode": 3, "objects": []})", "\"mode\" must be a string"},
  };
  for (auto& [text, message] : cases) {
    try {
      engine.data().buildSceneText(text, "s.json");
      // Reached only when nothing was thrown. An exception of another type is not caught here, and
      // the test framework reports it as a failure.
      ADD_FAILURE() << "loaded: " << text;
    } catch (const LoadError& e) {
      // Searches for the text inside the message, so details around it, such as a file name, do
      // not matter.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(RegistryScopeTest, RegisteringANameOrATypeTwiceFailsWithOneMessage) {
  Registry& r = Registry::global();
  EXPECT_NO_THROW(r.scope("scopetest_crash").add<CrashController>("GameController"));  // the same again
  // The registrations are wrapped in functions so that they run one at a time inside the try
  // below. A name may not clash in either direction: a mode cannot take a common name, and a
  // common name cannot be one that a mode already has. The rule of one name per type also holds
  // across scopes, as CrashController shows.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { r.scope("scopetest_crash").add<Twice>("GameController"); },
       "type name 'GameController' in mode 'scopetest_crash' is registered twice"},
      {[&] { r.add<Twice>("ScopeTestShared"); }, "type name 'ScopeTestShared' is registered twice"},
      {[&] { r.add<CrashController>("OtherName"); },
       "one type is registered as both 'GameController' and 'OtherName'"},
      {[&] { r.scope("scopetest_runner").add<Twice>("ScopeTestShared"); },
       "type name 'ScopeTestShared' in mode 'scopetest_runner' hides the common type of that name"},
      {[&] { r.add<Twice>("ScopeTestCrashOnly"); },
       "type name 'ScopeTestCrashOnly' is already registered in mode 'scopetest_crash'"},
  };
  for (auto& [registerIt, message] : cases) {
    try {
      registerIt();
      ADD_FAILURE() << "registered: " << message;
    } catch (const RegistryError& e) {
      // Compares the whole message. As Twice is tried several times under different names, a
      // refused call must leave nothing registered, or a later case could report the wrong
      // conflict.
      EXPECT_STREQ(e.what(), message);
    }
  }
}

}  // namespace
}  // namespace rd
