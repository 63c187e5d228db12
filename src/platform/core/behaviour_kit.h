#pragma once
// Small helpers that keep behaviours short: a log line that says who wrote it, null-safe show and
// hide, a template copy with no turn, and a listener that goes away with its owner.
//
//   warn(*this, "no skin table");            // "Enemy on Level/Stickman: no skin table"
//   show(panel);                              // nothing when the panel is missing
//   Object* crate = spawn(*this, Crate, {2, 1, 0});
//   onChange_ = Subscription(manager->ChangePlayer, *manager, [this] { letGo(); });
#include <functional>
#include <string_view>

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rd {

// One device-log line prefixed with the behaviour's type and its object's path.
void warn(const Component& who, std::string_view message);

// Shows or hides an object that may be missing (a scene reference left empty, or destroyed).
void setShown(Object* o, bool shown);
inline void show(Object* o) { setShown(o, true); }
inline void hide(Object* o) { setShown(o, false); }
inline void show(const Ref<Object>& o) { setShown(o.get(), true); }
inline void hide(const Ref<Object>& o) { setShown(o.get(), false); }

// A copy of `what` at `position` with the identity rotation; nullptr, with one log line, when the
// template is empty or fails to load.
Object* spawn(const Component& who, const TemplateRef& what, const Vec3& position, Object* parent = nullptr);

// A listener on an event of another component, removed when this subscription is destroyed or
// reassigned (so a behaviour that keeps it as a member lets go when it goes), and never touched
// after the event's owner has gone.
class Subscription {
public:
  Subscription() = default;
  Subscription(Event& event, const Component& eventOwner, std::function<void()> fn);
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset();
  bool active() const { return event_ && owner_.get(); }

private:
  Event* event_ = nullptr;
  Ref<Component> owner_;
  Event::ListenerId id_ = 0;
};

}  // namespace rd
