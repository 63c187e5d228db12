// Scene loads read on a worker: held activation, progress that follows the work, failures that keep
// the scene, and the same scene as a load on the spot.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/core/dump.h"
#include "platform/core/log.h"
#include "platform/core/module.h"
#include "test_behaviours.h"

namespace rd::test {
namespace {

// A module whose load jobs wait for the test to open a gate, so a load can be caught half done.
class GatedJobs : public Module {
public:
  void collectLoadJobs(const std::string&, const std::vector<const nlohmann::json*>& documents,
                       std::vector<std::function<void()>>& jobs) const override {
    documentsSeen = documents.size();
    if (!armed) return;
    for (int i = 0; i < 3; ++i)
      jobs.push_back([this] {
        ++waiting;
        gate.wait();
      });
  }
  std::atomic<bool> armed{false};
  mutable std::atomic<int> waiting{0};  // jobs that have started and wait at the gate
  std::shared_future<void> gate;
  mutable std::atomic<size_t> documentsSeen{0};
};

class BackgroundLoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    registerTestTypes();
    auto module = std::make_unique<GatedJobs>();
    jobs = module.get();
    engine.addModule(std::move(module));
    engine.setWaitForLoads(false);
    ASSERT_TRUE(engine.loadSceneNow("First"));
  }
  // Frames until `done` or a generous bound; the worker runs on its own meanwhile.
  void framesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      engine.frame(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  Engine engine{fixtureAssets()};
  GatedJobs* jobs = nullptr;
};

TEST_F(BackgroundLoadTest, ProgressFollowsTheWorkAndHoldsAtNinetyPercentUntilAllowed) {
  std::promise<void> open;
  jobs->gate = open.get_future().share();
  jobs->armed = true;
  auto load = engine.loadSceneAsync("First");
  ASSERT_TRUE(load);
  load->allowSceneActivation = false;
  Ref<Object> old = engine.scene().find("A");
  // The file and its template are read; the three jobs wait: frames go on, the old scene stays.
  framesUntil([&] { return jobs->waiting > 0; });
  for (int i = 0; i < 5; ++i) engine.frame(0.01f);
  EXPECT_GT(load->progress, 0.0f);
  // The jobs are half the work. Before they are known the file and the template are two of three
  // steps (0.6 of the bar), and a frame may have shown that, since the bar never goes back.
  EXPECT_LE(load->progress, 0.6f + 1e-6f);
  EXPECT_EQ(jobs->documentsSeen, 2u);  // the scene and the crate template
  EXPECT_TRUE(old);
  open.set_value();
  framesUntil([&] { return load->progress >= 0.9f; });
  for (int i = 0; i < 5; ++i) engine.frame(0.01f);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(old);
  load->allowSceneActivation = true;
  engine.frame(0.01f);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->failed);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_FALSE(old);
  EXPECT_NE(engine.scene().find("A"), nullptr);
}

TEST_F(BackgroundLoadTest, ABrokenSceneKeepsTheCurrentOneWithOneLine) {
  struct Case {
    bool wait;
    bool async;
  };
  for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.wait ? "waiting, " : "not waiting, ") + (c.async ? "async" : "plain"));
    engine.setWaitForLoads(c.wait);
    LogCapture log;
    std::shared_ptr<AsyncLoad> load;
    if (c.async) {
      load = engine.loadSceneAsync("Broken");
    } else {
      ASSERT_TRUE(engine.loadScene("Broken"));
    }
    framesUntil([&] { return !engine.sceneLoadPending(); });
    engine.frame(0.01f);
    EXPECT_TRUE(log.contains("Scene 'Broken' failed to load: scenes/Broken.json: object 'X'")) << log.text();
    EXPECT_EQ(engine.scene().name(), "First");
    EXPECT_NE(engine.scene().find("A"), nullptr);
    if (load) {
      EXPECT_TRUE(load->isDone && load->failed);
    }
  }
}

TEST_F(BackgroundLoadTest, BuildsTheSameSceneAsALoadOnTheSpot) {
  const nlohmann::json now = dumpScene(engine)["objects"];
  ASSERT_TRUE(engine.loadSceneNow("Second"));
  auto load = engine.loadSceneAsync("First");
  framesUntil([&] { return load->isDone; });
  ASSERT_EQ(engine.scene().name(), "First");
  EXPECT_EQ(dumpScene(engine)["objects"], now);
}

TEST_F(BackgroundLoadTest, ALaterLoadTakesOver) {
  auto first = engine.loadSceneAsync("Second");
  first->allowSceneActivation = false;
  ASSERT_TRUE(engine.loadScene("First"));
  EXPECT_TRUE(first->isDone && first->failed);
  framesUntil([&] { return !engine.sceneLoadPending(); });
  EXPECT_EQ(engine.scene().name(), "First");
}

}  // namespace
}  // namespace rd::test
