#pragma once
// The engine: one scene, its time, the frame loop in fixed order, modules, scene loads.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/module.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

namespace rd {

class SceneData;
class SceneLoader;

// A scene load running in the background: progress is the share of the files read and sprites
// decoded and stops at 0.9 until activation is allowed; the scene replaces the current one at the
// end of the frame after that.
struct AsyncLoad {
  std::string scene;
  float progress = 0;  // 0 to 1
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  // done without a new scene (bad data, or a later load took over)
};

class Engine {
public:
  // `assetsRoot` holds build.json, scenes/ and templates/.
  explicit Engine(std::string assetsRoot = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine whose frame is running (behaviours reach it through their component).
  static Engine& current();
  static bool hasCurrent();

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneData& data() { return *data_; }
  const std::string& assetsRoot() const { return assetsRoot_; }

  void addModule(std::unique_ptr<Module> module);
  template <class T>
  T* module() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

  // --- scenes (build order from build.json) ---
  const std::vector<std::string>& buildScenes() const { return buildScenes_; }
  int buildIndexOf(std::string_view name) const;  // -1 when not in the build
  // The scene is read on a worker and replaces the current one at the end of the frame in which it
  // is ready (see setWaitForLoads). A name or index not in the build writes one log line, keeps the
  // current scene and returns false; so does bad data, when it is found.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // Loads now (start-up and tests); false when the scene is missing or its data is bad.
  bool loadSceneNow(std::string_view name);
  bool sceneLoadPending() const { return load_ != nullptr; }
  // On (the default, for tests and headless runs): a load's worker is waited for, so a scene asked
  // for during a frame replaces the current one at its end, the same in every run. Off (a window):
  // frames go on while the worker reads, and the load finishes in a later frame.
  void setWaitForLoads(bool wait) { waitForLoads_ = wait; }
  bool waitsForLoads() const { return waitForLoads_; }

  // --- objects ---
  // A copy of a template (by name, "crate" for templates/crate.json) or of a live object.
  Object* instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                      Object* parent = nullptr);
  Object* instantiate(std::string_view templateName, Object* parent = nullptr);
  Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                      Object* parent = nullptr);

  // --- the frame ---
  // One frame of `realDt` seconds in the order the game relies on.
  void frame(float realDt);
  // Sends a scripted input event to the modules.
  void inputEvent(const InputEvent& e);
  bool screenshot(const std::string& path);
  // Whether frames run their drawing phase. Headless runs turn it off for frames nobody captures;
  // what the scene does is the same either way.
  void setDrawing(bool drawing) { drawing_ = drawing; }
  bool drawing() const { return drawing_; }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void shutdown();

private:
  struct Load;
  // `waitedFor`: the caller blocks until the load is done (its jobs may then use every core).
  std::shared_ptr<AsyncLoad> startLoad(std::string_view name, bool waitedFor);
  bool switchScene(Load& load);  // also settles the load's handle
  bool buildAndSwitch(Load& load);
  void runFixedSteps();
  void advanceLoad();
  void finishLoad();

  std::string assetsRoot_;
  Time time_;
  Scheduler scheduler_;
  std::unique_ptr<SceneData> data_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Module>> modules_;
  std::vector<std::string> buildScenes_;
  std::unique_ptr<Load> load_;  // the one scene load under way
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool drawing_ = true;
  bool shutDown_ = false;
  bool waitForLoads_ = true;
  Engine* previous_ = nullptr;
};

}  // namespace rd
