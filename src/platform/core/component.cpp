/*
 * Connects a component to the scene and engine above it: a changed enabled flag is reported to the
 * scene, and a behaviour's routines and delayed calls go to the engine's scheduler. Both are
 * reached through object_, which must be set before scene(), engine() or a scheduler call is used.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace rd {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the scene is told, so enabledChanged already reads the new value; without an
  // object the flag is just kept.
  enabled_ = enabled;
  if (object_) object_->scene().enabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_ && object_->activeInHierarchy() && !object_->destroying();
}

std::string_view Component::typeName() const {
  const TypeInfo* info = Registry::global().find(*this);
  return info ? std::string_view(info->name) : std::string_view();
}

RoutineId Behaviour::startRoutine(Routine routine) {
  return engine().scheduler().start(this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }
void Behaviour::stopAllRoutines() { engine().scheduler().stopOwnedBy(this); }

void Behaviour::invoke(std::string_view method, float seconds) {
  // The name goes over as an owned string, since the caller's view may be gone when the delay
  // ends.
  engine().scheduler().invoke(this, std::string(method), seconds);
}

void Behaviour::cancelInvoke(std::string_view method) { engine().scheduler().cancelInvoke(this, method); }

bool Behaviour::isInvoking(std::string_view method) const {
  return engine().scheduler().isInvoking(this, method);
}

}  // namespace rd
