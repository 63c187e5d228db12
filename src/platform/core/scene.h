#pragma once
// The live scene: owns every object, runs the lifecycle hooks in frame order and finds things.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace rd {

class Engine;

class Scene {
public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // A new object, live at once (awake and onEnable of components added later run as they come).
  Object* createObject(std::string name, Object* parent = nullptr);
  // An object that takes no part in the frame loop until attach(); scene data builds with it.
  Object* createDetached(std::string name);
  // Makes a detached tree live: activation, then awake and onEnable depth first.
  void attach(Object* root, Object* parent = nullptr);
  void attachAll(const std::vector<Object*>& roots);

  // Destroys at the end of the frame, or after `delay` seconds of scaled time.
  void destroy(Object* object, float delay = 0);
  void destroy(Component* component, float delay = 0);
  // Now: only for scene unloads and tests, never from inside the object's own hooks.
  void destroyImmediate(Object* object);
  // The object (a root) survives scene loads.
  void dontDestroyOnLoad(Object* object);

  const std::vector<Object*>& roots() const { return roots_; }
  // Every object, depth first in hierarchy order.
  void forEachObject(const std::function<void(Object&)>& fn, bool includeInactive = true) const;
  size_t objectCount() const { return objects_.size(); }

  Object* find(std::string_view nameOrPath) const;  // "Name" anywhere active, or "/Root/Child"
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  // --- called by the engine's frame loop ---
  void runStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  // End of frame: destroys what was asked for.
  void flushDestroyed();
  // Unload: every object that does not survive loads goes now.
  void unloadAll();
  void setIdentity(std::string name, int buildIndex);

  // --- called by Object and Component ---
  void componentAdded(Component* c);
  void activationChanged(Object* root);
  void enabledChanged(Component* c);

private:
  friend class Object;
  void wake(Object* o);
  void enableComponent(Component* c);
  void disableComponent(Component* c);
  void markDestroying(Object* o);
  void removeNow(Object* o);
  void eraseObject(Object* o);
  void listComponent(Component* c);
  void queueStart(Component* c);

  Engine* engine_;
  std::string name_;
  int buildIndex_ = -1;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Component*> updateList_, fixedList_, lateList_, startQueue_;
  bool listsDirty_ = false;
};

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  forEachObject(
      [&](Object& o) {
        if (found || (!includeInactive && !o.activeInHierarchy())) return;
        found = o.getComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  forEachObject(
      [&](Object& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.getComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

}  // namespace rd
