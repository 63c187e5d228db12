/*
 * Fires an event's bindings and run-time listeners, and converts the bindings to and from scene
 * JSON. Reading checks type and method names against the registry at once, but leaves the target
 * and its argument to a callback that runs when the object path is resolved. Firing then finds the
 * component by type name on the target and calls the method by name.
 */
#include "platform/core/event.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace rd {

Event::ListenerId Event::addListener(std::function<void()> fn) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  listeners_.emplace_back(next_, std::move(fn));
  return next_++;
}

void Event::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void Event::removeAllListeners() { listeners_.clear(); }

void Event::invokeWith(const MethodArg& value) const {
  // Copies: a handler may add or remove listeners, or destroy the sender.
  auto bindings = this->bindings;
  // Because the copy is what runs, a listener removed by a handler is still called this time, and
  // one added waits for the next invoke.
  auto listeners = listeners_;
  for (auto& b : bindings) {
    Object* target = b.target.get();
    // The Ref reads as null once the target is destroyed, also when an earlier binding of this
    // same call destroyed it.
    if (!target) continue;
    for (auto& c : target->components()) {
      if (c->typeName() != b.type || c->destroying()) continue;
      callMethod(*c, b.method, b.passValue ? value : b.arg);
      // One call per binding: the first matching component that is not being destroyed takes it.
      // Leaving here also means the component list, which the method may have changed, is not
      // walked further.
      break;
    }
  }
  for (auto& [id, fn] : listeners) fn();
}

namespace {
// The binding's argument, read as the kind the method takes.
void readArg(const Json& j, ArgKind kind, EventBinding& b, LoadContext& ctx) {
  switch (kind) {
    case ArgKind::None:
      // A missing "arg" arrives here as null, so leaving it out and writing null are both
      // accepted.
      if (!j.is_null()) ctx.fail("method '" + b.method + "' takes no argument");
      b.arg = std::monostate{};
      return;
    case ArgKind::Int: {
      int v = 0;
      Codec<int>::read(j, v, ctx);
      b.arg = v;
      return;
    }
    case ArgKind::Float: {
      float v = 0;
      Codec<float>::read(j, v, ctx);
      b.arg = v;
      return;
    }
    case ArgKind::String: {
      std::string v;
      Codec<std::string>::read(j, v, ctx);
      b.arg = v;
      return;
    }
    case ArgKind::Bool: {
      bool v = false;
      Codec<bool>::read(j, v, ctx);
      b.arg = v;
      return;
    }
    case ArgKind::Object: {
      if (j.is_null()) {
        b.arg = Ref<Object>();
        return;
      }
      if (!j.is_string()) ctx.fail("expected an object path argument");
      Object* o = ctx.findObject ? ctx.findObject(j.get<std::string>()) : nullptr;
      if (!o) ctx.fail("no object at '" + j.get<std::string>() + "'");
      b.arg = Ref<Object>(o);
      return;
    }
  }
}
}  // namespace

void Codec<Event>::read(const Json& j, Event& v, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail("expected an array of bindings");
  // Sized once before the loop, because the callbacks below hold references to the elements;
  // resizing bindings before the targets are resolved would leave those references dangling.
  v.bindings.assign(j.size(), {});
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& b = j[i];
    std::string field = ctx.fieldName;
    // Puts the index in error messages, such as "f[1]" for the second binding of field f; the
    // plain name is put back at the end of each pass, or the next one would read "f[1][2]".
    ctx.fieldName = field + "[" + std::to_string(i) + "]";
    if (!b.is_object() || !b.contains("target") || !b.contains("type") || !b.contains("method"))
      ctx.fail("a binding needs \"target\", \"type\" and \"method\"");
    for (auto it = b.begin(); it != b.end(); ++it)
      if (it.key() != "target" && it.key() != "type" && it.key() != "method" && it.key() != "arg" &&
          it.key() != "value")
        ctx.fail("unknown binding key '" + it.key() + "'");
    EventBinding& out = v.bindings[i];
    Codec<std::string>::read(b["type"], out.type, ctx);
    Codec<std::string>::read(b["method"], out.method, ctx);
    if (b.contains("value")) Codec<bool>::read(b["value"], out.passValue, ctx);
    std::string target;
    Codec<std::string>::read(b["target"], target, ctx);
    const TypeInfo* info = Registry::global().find(out.type);
    // The code relies on fail not returning: info is dereferenced on the next line, and m a little
    // further down.
    if (!info) ctx.fail("unknown type '" + out.type + "'");
    const MethodInfo* m = info->method(out.method);
    if (!m) ctx.fail(out.type + " has no method '" + out.method + "'");
    Json arg = b.contains("arg") ? b["arg"] : Json();
    // The callback needs its own context, since ctx.fieldName has moved on by the time a later
    // resolution reports an error.
    LoadContext here = ctx.snapshot();
    ArgKind kind = m->arg;
    ctx.resolveObject(target, [&out, arg, kind, here](Object* o) mutable {
      bool has = std::any_of(o->components().begin(), o->components().end(),
                             [&](auto& c) { return c->typeName() == out.type; });
      if (!has) here.fail("no " + out.type + " on '" + o->name() + "'");
      out.target = o;
      // With passValue set, an "arg" in the data is neither checked nor stored, as the event's
      // value takes its place.
      if (!out.passValue) readArg(arg, kind, out, here);
    });
    ctx.fieldName = field;
  }
}

Json Codec<Event>::write(const Event& v, const WriteContext& w) {
  Json a = Json::array();
  for (auto& b : v.bindings) {
    Json o = {{"target", w.refTo(b.target.get())}, {"type", b.type}, {"method", b.method}};
    if (b.passValue) o["value"] = true;
    std::visit(
        [&](auto&& x) {
          using X = std::decay_t<decltype(x)>;
          // No argument leaves out the "arg" key, which read turns back into null.
          if constexpr (std::is_same_v<X, std::monostate>) return;
          else if constexpr (std::is_same_v<X, Ref<Object>>) o["arg"] = w.refTo(x.get());
          else if constexpr (std::is_same_v<X, float>) o["arg"] = Codec<float>::write(x, w);
          else o["arg"] = x;
        },
        b.arg);
    a.push_back(o);
  }
  return a;
}

void Codec<Event>::copy(const Event& from, Event& to, const CopyMap& map) {
  to.bindings = from.bindings;
  for (EventBinding& b : to.bindings) {
    // The copied refs still point at the original's objects, so the target and an object argument
    // are both passed through the map. Listeners already on the destination stay as they are.
    b.target = map.object(b.target.get());
    if (auto* o = std::get_if<Ref<Object>>(&b.arg)) *o = map.object(o->get());
  }
}

}  // namespace rd
