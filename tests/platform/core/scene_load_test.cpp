// Scene files: building, references, templates, loads by name and index, persistence, held loads.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "test_behaviours.h"

namespace rd::test {
namespace {

// Runs the engine on the fixture data folder. The types must be registered before a scene is
// loaded, because scene files name their components by type name. The engine is built before SetUp
// runs, which is fine as the loads happen later, in the tests.
class SceneLoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    registerTestTypes();
    Journal::clear();
  }
  Engine engine{fixtureAssets()};
};

TEST_F(SceneLoadTest, BuildsObjectsFieldsReferencesAndTemplates) {
  // Takes effect within the call, so the objects can be inspected without running a frame.
  ASSERT_TRUE(engine.loadSceneNow("First"));
  Scene& s = engine.scene();
  EXPECT_EQ(s.name(), "First");
  EXPECT_EQ(s.buildIndex(), 0);
  auto* a = s.find("A")->getComponent<Recorder>();
  // The file names the target by path, and loading turns that into a live reference.
  EXPECT_EQ(a->other.get(), s.find("/B/Child"));
  EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
  // An alpha of 128 out of 255 is about 0.502 and not one half, hence the division in place of a
  // literal.
  EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(a->spawn.name, "crate");
  EXPECT_FLOAT_EQ(s.find("A")->position().y, 2);
  // A template instance keeps its own references and takes the scene's overrides.
  Object* crate = s.find("Crate 1");
  auto* cr = crate->getComponent<Recorder>();
  EXPECT_EQ(crate->tag(), "Furniture");
  EXPECT_EQ(cr->label, "crate");
  EXPECT_EQ(cr->count, 7);
  EXPECT_EQ(cr->other.get(), s.find("A"));
  // The scene's override must change the Recorder that came with the template and not add a second
  // one beside it.
  EXPECT_EQ(crate->getComponents<Recorder>().size(), 1u);
  // Every object awoke after all were built; the inactive child did not.
  auto& j = Journal::lines();
  // The inactive child is built along with the others, but its awake waits until it is activated.
  EXPECT_EQ(std::count(j.begin(), j.end(), "inner.awake"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.awake"), 1);
}

TEST_F(SceneLoadTest, InstantiatedTemplateReferencesPointIntoTheCopy) {
  ASSERT_TRUE(engine.loadSceneNow("First"));
  Object* c1 = engine.instantiate("crate", {1, 2, 0}, rotationZ(30));
  Object* c2 = engine.instantiate("crate", {3, 2, 0}, rotationZ(0));
  ASSERT_TRUE(c1 && c2);
  // Each copy points to its own Lid. If the reference kept pointing into the template or the first
  // copy, the two instances would share one target.
  EXPECT_EQ(c1->getComponent<Recorder>()->other.get(), c1->findChild("Lid"));
  EXPECT_EQ(c2->getComponent<Recorder>()->other.get(), c2->findChild("Lid"));
  EXPECT_NEAR(c1->rotationZ(), 30, 1e-3);
  // A copy of a live object: inner references follow the copy, outer ones stay.
  c1->getComponent<Recorder>()->count = 42;
  // The target of A lies outside A, so the copy keeps pointing to the same live object.
  Object* copy = engine.instantiate(*engine.scene().find("A"), {0, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(copy->getComponent<Recorder>()->other.get(), engine.scene().find("/B/Child"));
  Object* lidCopy = engine.instantiate(*c1, {0, 0, 0}, Quat(1, 0, 0, 0));
  EXPECT_EQ(lidCopy->getComponent<Recorder>()->other.get(), lidCopy->findChild("Lid"));
  // The 42 was set on the live object after it was made, so the copy takes its fields from there
  // and not from the template.
  EXPECT_EQ(lidCopy->getComponent<Recorder>()->count, 42);
}

TEST_F(SceneLoadTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  ASSERT_TRUE(engine.loadSceneNow("First"));
  // A raw pointer is enough here, because a persistent object survives the change of scene; A does
  // not, so it is watched through a Ref.
  Object* keeper = engine.scene().find("Keeper");
  engine.scene().dontDestroyOnLoad(keeper);
  Ref<Object> a = engine.scene().find("A");
  // True means that the load was accepted. The old scene stays in place until the end of the next
  // frame, as the check on A right after this shows.
  EXPECT_TRUE(engine.loadScene(1));
  EXPECT_TRUE(a);
  engine.frame(0.01f);
  EXPECT_FALSE(a);
  EXPECT_EQ(engine.scene().name(), "Second");
  // Compares pointers: it must be the very same object and not one built again under that name.
  EXPECT_EQ(engine.scene().find("Keeper"), keeper);
  EXPECT_NE(engine.scene().find("S"), nullptr);
}

TEST_F(SceneLoadTest, MissingScenesAreRefusedWithOneLineAndTheSceneStays) {
  ASSERT_TRUE(engine.loadSceneNow("First"));
  struct Case {
    std::function<bool()> load;
    const char* line;
  };
  // The loads are wrapped in functions so that they run after the log capture of their case has
  // begun. The first three ask for a scene that is not in the build, while Broken is found but has
  // a field of the wrong type, so it fails only once its contents are read.
  Case cases[] = {
      {[&] { return engine.loadScene("Nowhere"); }, "Scene 'Nowhere' couldn't be loaded because it is not in the build"},
      {[&] { return engine.loadScene(""); }, "Scene '' couldn't be loaded"},
      {[&] { return engine.loadScene(7); }, "Scene with build index 7 couldn't be loaded"},
      {[&] { return engine.loadSceneNow("Broken"); }, "Scene 'Broken' failed to load: scenes/Broken.json: object 'X', Recorder.speed: expected a number"},
  };
  for (auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(c.load()) << c.line;
    // A load that was wrongly queued would take effect in this frame, so the scene is checked
    // after it.
    engine.frame(0.01f);
    EXPECT_TRUE(log.contains(c.line)) << log.text();
    EXPECT_EQ(engine.scene().name(), "First");
    EXPECT_NE(engine.scene().find("A"), nullptr);
  }
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(engine.loadSceneNow("First"));
  auto load = engine.loadSceneAsync("Second");
  ASSERT_TRUE(load);
  // Set before the first frame, as otherwise the scene could become active before the hold is in
  // place.
  load->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) engine.frame(0.01f);
  // Progress rests at 0.9 however many frames pass, so waiting for 1.0 before allowing activation
  // would never end.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(engine.scene().name(), "First");
  load->allowSceneActivation = true;
  // One frame is enough once activation is allowed, because the loading itself is already done.
  engine.frame(0.01f);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(engine.scene().name(), "Second");
}

// Bad scene files: each fails with one message naming file, object, behaviour and field, and
// leaves no object behind.
TEST_F(SceneLoadTest, BadSceneFilesFailWithOneMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Misspelt keys such as "lable" and "positon" are refused and not ignored, so a typo cannot
  // silently leave a default in place. Nested objects are named by their path, as in 'A/B', and
  // list entries by their index. 18446744073709551615 is the largest unsigned 64-bit value: it is
  // valid JSON but too big for the field. 1e400 is too large even for a double, so it already
  // fails as JSON.
  const Case cases[] = {
      {"{", "bad.json: not valid JSON"},
      {"[]", "bad.json: a scene is a JSON object"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "bad.json: object 'A': unknown type 'Nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "lable": "x"}]}]})",
       "bad.json: object 'A', Recorder.lable: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 1.5}]}]})",
       "bad.json: object 'A', Recorder.count: expected an integer"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "other": "A/C"}]}]}]})",
       "bad.json: object 'A/B', Recorder.other: no object at 'A/C'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "spawn": "ghost"}]}]})",
       "bad.json: object 'A', Recorder.spawn: no template 'ghost'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "numbers": [1, "x"]}]}]})",
       "bad.json: object 'A', Recorder.numbers[1]: expected an integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "tint": "red"}]}]})",
       "Recorder.tint: expected a colour"},
      {R"({"objects": [{"name": "A", "positon": [1, 2]}]})", "bad.json: object 'A': unknown key 'positon'"},
      {R"({"objects": [{"template": "ghost"}]})", "no template 'ghost'"},
      {R"({"objects": [{"name": "A", "layer": 40}]})", "layer must be 0 to 31"},
      // Numbers a double cannot hold, or the field's type cannot: one message, never an abort.
      {R"({"objects": [{"name": "A", "position": [1e400, 0]}]})", "bad.json: not valid JSON"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 1e100}]}]})",
       "Recorder.count: integer out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 18446744073709551615}]}]})",
       "Recorder.count: integer out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": 1e300}]}]})",
       "Recorder.speed: number out of range"},
  };
  for (const Case& c : cases) {
    // Taken anew for each case, so that objects left by one failure are reported against that
    // case. Some cases fail after part of the tree has been described, and whatever was built by
    // then has to be gone again.
    size_t before = engine.scene().objectCount();
    try {
      engine.data().buildSceneText(c.text, "bad.json");
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const LoadError& e) {
      // A substring is enough, which lets some cases give only the part of the message that
      // matters to them.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine.scene().objectCount(), before) << c.text;
  }
}

TEST_F(SceneLoadTest, CheckDataFindsTheBrokenScene) {
  // Returns the problems as text and does not throw, and it needs no scene loaded first. The same
  // Broken scene that loadSceneNow refuses must be found here.
  std::string problem = engine.data().checkAll();
  EXPECT_NE(problem.find("scenes/Broken.json"), std::string::npos) << problem;
}

}  // namespace
}  // namespace rd::test
