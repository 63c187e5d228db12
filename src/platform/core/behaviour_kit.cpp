/*
 * Backs short behaviour helpers: log lines that name their writer, null-tolerant show and hide,
 * template copies, and event listeners tied to an owner. A Subscription holds its event by plain
 * pointer and asks a handle to the owner before touching it.
 */
#include "platform/core/behaviour_kit.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace rd {

void warn(const Component& who, std::string_view message) {
  std::string type(who.typeName());
  logLine((type.empty() ? std::string("component") : type) + " on " + who.object().path() + ": " +
          std::string(message));
}

void setShown(Object* o, bool shown) {
  if (o) o->setActive(shown);
}

Object* spawn(const Component& who, const TemplateRef& what, const Vec3& position, Object* parent) {
  if (what.empty()) {
    warn(who, "no template to copy");
    return nullptr;
  }
  // The engine writes the line for a template that fails to load.
  return who.engine().instantiate(what.name, position, Quat(1, 0, 0, 0), parent);
}

// `eventOwner` must be the component whose lifetime bounds `event`: active() watches only that
// handle.
Subscription::Subscription(Event& event, const Component& eventOwner, std::function<void()> fn)
    : event_(&event), owner_(const_cast<Component*>(&eventOwner)), id_(event.addListener(std::move(fn))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  reset();
  event_ = other.event_;
  owner_ = other.owner_;
  id_ = other.id_;
  // Emptied so the source's destructor leaves the moved listener in place.
  other.event_ = nullptr;
  other.owner_.reset();
  return *this;
}

void Subscription::reset() {
  if (active()) event_->removeListener(id_);
  event_ = nullptr;
  owner_.reset();
}

}  // namespace rd
