#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "platform/core/scene_loader.h"

namespace rd {

namespace {
Engine* gCurrent = nullptr;
}

Engine& Engine::current() { return *gCurrent; }
bool Engine::hasCurrent() { return gCurrent != nullptr; }

Engine::Engine(std::string assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), scheduler_(time_) {
  previous_ = gCurrent;
  gCurrent = this;
  data_ = std::make_unique<SceneData>(*this);
  scene_ = std::make_unique<Scene>(*this);
  if (assetsRoot_.empty()) return;
  auto text = readFile(assetsRoot_ + "/build.json");
  if (!text) {
    logLine("build.json: cannot be read in " + assetsRoot_);
    return;
  }
  try {
    Json j = Json::parse(*text);
    for (auto& s : j.at("scenes")) buildScenes_.push_back(s.get<std::string>());
  } catch (const std::exception& e) {
    logLine(std::string("build.json: bad scene list (") + e.what() + ")");
    buildScenes_.clear();
  }
}

Engine::~Engine() {
  shutdown();
  scene_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

void Engine::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  load_.reset();  // its worker may use the modules
  for (auto& m : modules_) m->sceneUnloading(*this);
  // Everything goes, persistent objects too, with their hooks.
  for (Object* r : std::vector<Object*>(scene_->roots())) scene_->destroyImmediate(r);
  data_->dropPrototypes();
  scheduler_.clear();
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->shutdown(*this);
}

void Engine::addModule(std::unique_ptr<Module> module) { modules_.push_back(std::move(module)); }

int Engine::buildIndexOf(std::string_view name) const {
  auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
  return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

// A load under way: the worker reading the scene and the handle its caller watches.
struct Engine::Load {
  std::shared_ptr<AsyncLoad> handle;
  std::unique_ptr<SceneLoader> loader;
};

std::shared_ptr<AsyncLoad> Engine::startLoad(std::string_view name, bool waitedFor) {
  if (buildIndexOf(name) < 0) {
    logLine("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  if (load_ && load_->handle->scene == name) return load_->handle;  // asked again: the same load
  if (load_) {
    // The later request wins; the earlier one ends without a scene.
    load_->handle->failed = true;
    load_->handle->isDone = true;
  }
  std::vector<const Module*> modules;
  for (auto& m : modules_) modules.push_back(m.get());
  auto handle = std::make_shared<AsyncLoad>();
  handle->scene = std::string(name);
  load_ = std::make_unique<Load>(Load{handle, std::make_unique<SceneLoader>(assetsRoot_, handle->scene, modules, waitedFor)});
  return handle;
}

bool Engine::loadScene(std::string_view name) {
  auto handle = startLoad(name, waitForLoads_);
  if (handle) handle->allowSceneActivation = true;  // also when a held load of it was under way
  return handle != nullptr;
}

bool Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
    logLine("Scene with build index " + std::to_string(buildIndex) +
            " couldn't be loaded because it is not in the build");
    return false;
  }
  return loadScene(buildScenes_[buildIndex]);
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) { return startLoad(name, waitForLoads_); }

// Step 10 of the frame: the handle shows how far the worker is.
void Engine::advanceLoad() {
  if (!load_) return;
  SceneLoader& loader = *load_->loader;
  AsyncLoad& a = *load_->handle;
  if (waitForLoads_) loader.wait();
  // Never backwards, though the total grows as the worker finds templates.
  a.progress = loader.ready() ? 0.9f : std::max(a.progress, 0.9f * loader.progress());
}

// Step 12: a read scene whose activation is allowed replaces the current one.
void Engine::finishLoad() {
  if (!load_) return;
  advanceLoad();
  if (!load_->loader->ready() || !load_->handle->allowSceneActivation) return;
  std::unique_ptr<Load> load = std::move(load_);
  switchScene(*load);
}

bool Engine::loadSceneNow(std::string_view name) {
  if (!startLoad(name, true)) return false;
  std::unique_ptr<Load> load = std::move(load_);
  return switchScene(*load);
}

bool Engine::switchScene(Load& load) {
  const bool switched = buildAndSwitch(load);
  AsyncLoad& a = *load.handle;
  if (switched) a.progress = 1.0f;
  a.failed = !switched;
  a.isDone = true;
  return switched;
}

bool Engine::buildAndSwitch(Load& load) {
  const std::string& name = load.handle->scene;
  try {
    // Build first: bad data leaves the running scene as it is.
    SceneData::BuiltScene built = data_->buildScenePrepared(load.loader->take());
    for (auto& m : modules_) m->sceneUnloading(*this);
    scene_->unloadAll();
    scene_->setIdentity(name, buildIndexOf(name));
    time_.timeSinceLevelLoad = 0;
    scene_->attachAll(built.roots);
    for (auto& m : modules_) m->sceneLoaded(*this, built.settings);
    return true;
  } catch (const LoadError& e) {
    logLine("Scene '" + name + "' failed to load: " + e.what());
    return false;
  }
}

Object* Engine::instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                            Object* parent) {
  Object* o = nullptr;
  try {
    o = data_->buildTemplate(templateName);
  } catch (const LoadError& e) {
    logLine(std::string("Cannot create '") + std::string(templateName) + "': " + e.what());
    return nullptr;
  }
  // The pose is the world pose, also under a parent.
  o->setLocalPosition(position);
  o->setLocalRotation(rotation);
  scene_->attach(o, nullptr);
  if (parent) o->setParent(parent, true);
  return o;
}

Object* Engine::instantiate(std::string_view templateName, Object* parent) {
  Object* o = nullptr;
  try {
    o = data_->buildTemplate(templateName);
  } catch (const LoadError& e) {
    logLine(std::string("Cannot create '") + std::string(templateName) + "': " + e.what());
    return nullptr;
  }
  scene_->attach(o, parent);
  return o;
}

Object* Engine::instantiate(const Object& original, const Vec3& position, const Quat& rotation, Object* parent) {
  Object* o = nullptr;
  try {
    o = data_->buildClone(original);
  } catch (const LoadError& e) {
    logLine(std::string("Cannot copy '") + original.name() + "': " + e.what());
    return nullptr;
  }
  o->setName(original.name() + "(Clone)");
  o->setLocalPosition(position);
  o->setLocalRotation(rotation);
  scene_->attach(o, nullptr);
  if (parent) o->setParent(parent, true);
  return o;
}

void Engine::inputEvent(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::Quit) {
    quit();
    return;
  }
  for (auto& m : modules_) m->inputEvent(*this, e);
}

bool Engine::screenshot(const std::string& path) {
  for (auto& m : modules_)
    if (m->screenshot(*this, path)) return true;
  return false;
}

void Engine::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  float step = std::max(1e-4f, time_.fixedDeltaTime);
  // Never more steps than the capped frame time asks for; a slow frame does not spiral.
  int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step)));
  int steps = 0;
  float keepDelta = time_.deltaTime;
  time_.inFixedStep = true;
  time_.deltaTime = step;
  while (fixedAccumulator_ >= step && steps < maxSteps) {
    fixedAccumulator_ -= step;
    ++steps;
    scene_->runFixedUpdate();
    for (auto& m : modules_) m->physicsStep(*this, step);
  }
  if (steps == maxSteps) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
  time_.inFixedStep = false;
  time_.deltaTime = keepDelta;
}

// One frame, in the order behaviours rely on. Modules run in the order they were added; the game
// adds input, services, physics, world pointer, render, UI, ads overlay, audio (app/modules.cpp).
//  1. Time: frame time = min(real dt, the cap) x time scale; scene time and frame count advance.
//  2. Input events: beginFrame of every module. The input module takes this frame's presses, keys
//     and touches; the services module polls ads and downloads; the UI module lays out the
//     canvases and sends widgets their pointer events first.
//  3. Start of objects created since the last frame.
//  4. Fixed steps, as many as the accumulated time holds (capped): fixed updates, then the physics
//     module's step of the world, whose collision and trigger callbacks it delivers after it.
//  5. Pointer on colliders: afterPhysics; the world pointer module sends press, drag and release,
//     per finger, to the collider under it.
//  6. Per-frame updates.
//  7. Routines resumed (seconds and next-frame waits).
//  8. "After all updates" hooks (late update).
//  9. Render: the render module draws the world, the UI module the canvases, the ads overlay its
//     banner and ads; skipped in headless frames nobody captures (setDrawing).
// 10. Background scene loads advance: the load's progress follows its worker.
// 11. End of frame: endFrame of every module; the render module shows the frame and takes
//     screenshots.
// 12. Deferred destruction, then a scene load that is ready and allowed replaces the scene.
void Engine::frame(float realDt) {
  Engine* outer = gCurrent;
  gCurrent = this;
  time_.unscaledDeltaTime = std::min(std::max(realDt, 0.0f), time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * std::max(0.0f, time_.timeScale);
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;

  for (auto& m : modules_) m->beginFrame(*this);
  scene_->runStarts();
  runFixedSteps();
  for (auto& m : modules_) m->afterPhysics(*this);
  scene_->runUpdate();
  scheduler_.tick();
  scene_->runLateUpdate();
  if (drawing_)
    for (auto& m : modules_) m->render(*this);
  advanceLoad();
  for (auto& m : modules_) m->endFrame(*this);
  scene_->flushDestroyed();
  finishLoad();
  gCurrent = outer ? outer : this;
}

}  // namespace rd
