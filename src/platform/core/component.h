#pragma once
// Components and behaviours: what hangs on a scene object and takes part in the frame loop.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/pointer_event.h"
#include "platform/core/routine.h"

#include <nlohmann/json_fwd.hpp>

namespace rd {

class Object;
class Scene;
class Engine;
class Collider2D;
struct Collision2D;

class Component : public Handled {
public:
  ~Component() override = default;

  Object& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  // Enabling and disabling fire onEnable / onDisable when the object is active.
  void setEnabled(bool enabled);
  // Enabled, on an active object, neither being destroyed: it takes part in the frame loop.
  bool isActiveAndEnabled() const;
  bool destroying() const { return destroying_; }
  bool started() const { return started_; }

  // Name of the registered type ("Manger", "RigidBody2D"), "" when unregistered.
  std::string_view typeName() const;

  // Built-in components add the state a test reads in a dump (velocity, colour, text).
  virtual void dumpState(nlohmann::json& out) const {}

  // --- lifecycle hooks, called by the scene ---
  // Once, the first time the object is active after the component was created or loaded.
  virtual void awake() {}
  virtual void onEnable() {}
  // Once, before the first per-frame update.
  virtual void start() {}
  virtual void update() {}
  // Before each fixed physics step.
  virtual void fixedUpdate() {}
  // After every update of the frame and the routines.
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // --- physics callbacks; delivered after the step, enabled or not ---
  virtual void onCollisionEnter(const Collision2D&) {}
  virtual void onCollisionStay(const Collision2D&) {}
  virtual void onCollisionExit(const Collision2D&) {}
  virtual void onTriggerEnter(Collider2D&) {}
  virtual void onTriggerStay(Collider2D&) {}
  virtual void onTriggerExit(Collider2D&) {}

  // --- a finger on this object's collider; enabled components on active objects only. Each
  // finger's press goes to what it pressed, with drags every frame it is held and one release ---
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
};

// A script component: game logic with timed routines and delayed calls by method name.
class Behaviour : public Component {
public:
  // Runs the routine at once up to its first wait; returns its id for stopRoutine.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  // Calls the registered method `method` after `seconds` of scaled time.
  void invoke(std::string_view method, float seconds);
  void cancelInvoke(std::string_view method = {});
  bool isInvoking(std::string_view method) const;
};

}  // namespace rd
