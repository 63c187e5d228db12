#pragma once
// An engine layer (input, physics, UI, rendering, audio) hooked into the frame loop.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rd {

class Engine;
struct InputEvent;

class Module {
public:
  virtual ~Module() = default;
  // After a scene's objects are built and live; `settings` is the scene file's "settings" object.
  virtual void sceneLoaded(Engine&, const nlohmann::json& settings) {}
  // Before the current scene's objects go.
  virtual void sceneUnloading(Engine&) {}
  // One event of a headless input file, at its time.
  virtual void inputEvent(Engine&, const InputEvent&) {}
  // Start of the frame: device events, input state, UI events.
  virtual void beginFrame(Engine&) {}
  // One fixed step: the world step and its collision callbacks (physics-step hooks ran before).
  virtual void physicsStep(Engine&, float dt) {}
  // After the fixed steps: pointer callbacks on colliders.
  virtual void afterPhysics(Engine&) {}
  virtual void render(Engine&) {}
  // Writes the frame just drawn to a PNG; true when this layer did it.
  virtual bool screenshot(Engine&, const std::string& path) { return false; }
  virtual void endFrame(Engine&) {}
  virtual void shutdown(Engine&) {}
  // Runs on a scene load's worker thread: adds jobs that get the assets `documents` (the scene and
  // its templates, parsed) name ready, such as decoding sprites. Jobs run on other worker threads,
  // so this and they may touch only state that is safe to share between threads.
  virtual void collectLoadJobs(const std::string& assetsRoot, const std::vector<const nlohmann::json*>& documents,
                               std::vector<std::function<void()>>& jobs) const {}
};

}  // namespace rd
