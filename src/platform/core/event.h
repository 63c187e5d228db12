#pragma once
// A bindable event, like a button's click: bindings from scene data (target object, behaviour
// type, method, at most one argument) plus listeners added and removed at run time.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace rd {

struct EventBinding {
  Ref<Object> target;
  std::string type;    // behaviour type name on the target
  std::string method;  // registered method name
  MethodArg arg;       // the one argument, if the method takes one
  bool passValue = false;  // take the event's own value (a slider's) instead of `arg`
};

class Event {
public:
  using ListenerId = int;
  std::vector<EventBinding> bindings;

  ListenerId addListener(std::function<void()> fn);
  void removeListener(ListenerId id);
  // Removes the run-time listeners; the bindings from scene data stay.
  void removeAllListeners();
  size_t listenerCount() const { return listeners_.size(); }
  // Calls the bindings in order, then the listeners.
  void invoke() const { invokeWith({}); }
  // A valued event (a slider's value) passes `value` to bindings marked passValue.
  void invokeWith(const MethodArg& value) const;

private:
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId next_ = 1;
};

template <>
struct Codec<Event> {
  static void read(const Json& j, Event& v, LoadContext& ctx);
  static Json write(const Event& v, const WriteContext& w);
  // The bindings; listeners belong to the original's run, not to its copies.
  static void copy(const Event& from, Event& to, const CopyMap& map);
};

}  // namespace rd
