#pragma once
// The background half of a scene load. A worker thread reads the scene file and the templates it
// uses, parses them, and runs the modules' preparation jobs (decoding the sprites the data names)
// on a few threads; the main thread then builds the objects from the parsed data. Progress counts
// the files and jobs done. A load the game waits for (its first scene) has the whole machine, so its
// jobs run on every core.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/codec.h"

namespace rd {

class Module;

// What the worker read: the scene's JSON (null when its file could not be read or parsed, `text`
// and `readError` then say why) and the templates it reached, by name.
struct PreparedScene {
  std::string name;
  std::string text;
  std::string readError;  // empty when the file was read
  Json scene;             // null when the text is not valid JSON
  std::map<std::string, Json, std::less<>> templates;
};

class SceneLoader {
public:
  // Starts at once. `modules` are asked for preparation jobs on the worker (collectLoadJobs).
  // `waitedFor`: nothing else runs until the load is done, so its jobs may use every core.
  SceneLoader(std::string assetsRoot, std::string scene, std::vector<const Module*> modules, bool waitedFor = false);
  ~SceneLoader();  // waits for the worker
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // Share of the work done, 0 to 1.
  float progress() const;
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Blocks until ready().
  void wait();
  // Blocks until ready(), then hands over what was read (once).
  PreparedScene take();

private:
  void run();
  void readTemplates(const Json& j);
  void runJobs(std::vector<std::function<void()>>& jobs);

  std::string root_;
  std::vector<const Module*> modules_;
  bool waitedFor_;
  PreparedScene out_;
  std::atomic<int> done_{0}, total_{2};  // the file and the gathering of jobs, to begin with
  std::atomic<bool> ready_{false};
  std::thread worker_;
};

}  // namespace rd
