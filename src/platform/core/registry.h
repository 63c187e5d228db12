#pragma once
// The type registry: every behaviour and built-in component lists its fields and callable methods
// once, in code, with pointers to members. Scene data, the dump and bindings go through it.
//
//   void Manger::describe(TypeBuilder<Manger>& t) {
//     t.field("SpawnItems", &Manger::SpawnItems);
//     t.method("SpawnThisItem", &Manger::SpawnThisItem);
//   }
//   registry.add<Manger>("Manger");              // seen by every scene
//   registry.scope("crash").add<GameController>("GameController");  // only by "mode": "crash"
//
// A name lives in one scope: the common one (engine, shell, shared game pieces) or a mode's. Two
// modes may each have a `GameController`; a scene finds the one of its own mode. Registering a name
// twice in a scope, a mode name that hides a common one, or one C++ type under two names throws
// RegistryError at start.
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/codec.h"
#include "platform/core/component.h"

namespace rd {

using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;
enum class ArgKind { None, Int, Float, String, Bool, Object };
const char* argKindName(ArgKind k);

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&, const WriteContext&)> write;
  // From a component onto its copy (same type); see CopyMap.
  std::function<void(const Component&, Component&, const CopyMap&)> copy;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

// Which per-frame and contact hooks a type overrides, so the scene only walks the lists that matter
// and physics only raises the contact events somebody handles.
enum HookFlags : unsigned {
  kHookUpdate = 1,
  kHookFixed = 2,
  kHookLate = 4,
  kHookCollisionEnter = 8,
  kHookCollisionStay = 16,
  kHookCollisionExit = 32,
  kHookTriggerEnter = 64,
  kHookTriggerStay = 128,
  kHookTriggerExit = 256,
  kHookContacts = 504,
  kHookAll = 511
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  unsigned hooks = kHookAll;
  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
};

template <class T>
class TypeBuilder {
public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A field that scene data sets and the dump shows; F must have a Codec.
  template <class F, class B>
  TypeBuilder& field(const char* name, F B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    info_.fields.push_back(
        {name,
         [member](Component& c, const Json& j, LoadContext& ctx) {
           Codec<F>::read(j, static_cast<T&>(c).*member, ctx);
         },
         [member](const Component& c, const WriteContext& w) {
           return Codec<F>::write(static_cast<const T&>(c).*member, w);
         },
         [member](const Component& from, Component& to, const CopyMap& map) {
           copyValue(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
         }});
    return *this;
  }

  // A field read and written through functions (for state kept elsewhere, such as a body's type).
  template <class F>
  TypeBuilder& property(const char* name, std::function<F(const T&)> get,
                        std::function<void(T&, const F&)> set) {
    info_.fields.push_back({name,
                            [set](Component& c, const Json& j, LoadContext& ctx) {
                              F v{};
                              Codec<F>::read(j, v, ctx);
                              set(static_cast<T&>(c), v);
                            },
                            [get](const Component& c, const WriteContext& w) {
                              return Codec<F>::write(get(static_cast<const T&>(c)), w);
                            },
                            [get, set](const Component& from, Component& to, const CopyMap& map) {
                              F v{};
                              copyValue(get(static_cast<const T&>(from)), v, map);
                              set(static_cast<T&>(to), v);
                            }});
    return *this;
  }

  // A method that buttons, delayed calls and animation events may call by name.
  template <class B>
  TypeBuilder& method(const char* name, void (B::*fn)()) {
    info_.methods.push_back({name, ArgKind::None, [fn](Component& c, const MethodArg&) {
                               (static_cast<T&>(c).*fn)();
                             }});
    return *this;
  }
  template <class B, class A>
  TypeBuilder& method(const char* name, void (B::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({name, kindOf<Arg>(), [fn](Component& c, const MethodArg& a) {
                               (static_cast<T&>(c).*fn)(convert<Arg>(a));
                             }});
    return *this;
  }

private:
  template <class Arg>
  static constexpr ArgKind kindOf() {
    if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
    else {
      static_assert(std::is_same_v<Arg, Object*>, "a bound method takes int, float, string, bool or Object*");
      return ArgKind::Object;
    }
  }
  template <class Arg>
  static Arg convert(const MethodArg& a) {
    if constexpr (std::is_same_v<Arg, Object*>) {
      auto* r = std::get_if<Ref<Object>>(&a);
      return r ? r->get() : nullptr;
    } else {
      auto* v = std::get_if<Arg>(&a);
      return v ? *v : Arg{};
    }
  }
  TypeInfo& info_;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::describe(b); };

struct RegistryError : std::logic_error {
  using std::logic_error::logic_error;
};

class Registry {
public:
  // The process's registry; types are registered once at start-up.
  static Registry& global();

  // Registers T under `name` in the common scope; adding the same type under the same name again
  // changes nothing.
  template <class T>
  TypeInfo& add(std::string name) {
    return addIn<T>({}, std::move(name));
  }

  // The names of one mode: scenes and templates that say "mode": `mode` see them.
  class ModeScope {
  public:
    template <class T>
    TypeInfo& add(std::string name) {
      return registry_.addIn<T>(mode_, std::move(name));
    }

  private:
    friend class Registry;
    ModeScope(Registry& r, std::string mode) : registry_(r), mode_(std::move(mode)) {}
    Registry& registry_;
    std::string mode_;
  };
  // Opens (or reopens) the scope of `mode`; scenes may name the mode from then on.
  ModeScope scope(std::string mode) {
    modes_[mode];
    return ModeScope(*this, std::move(mode));
  }

  template <class T>
  TypeInfo& addIn(const std::string& mode, std::string name) {
    auto& info = slot(mode, typeid(T), std::move(name));
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.hooks = hooksOf<T>();
    info.fields.clear();
    info.methods.clear();
    if constexpr (Describable<T>) {
      TypeBuilder<T> builder(info);
      T::describe(builder);
    }
    return info;
  }

  // The type a scene of `mode` means by `name`: the mode's own, else the common one. With no mode,
  // a name that only one mode has is found too (a lookup across modes by name).
  const TypeInfo* find(std::string_view name, std::string_view mode = {}) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* find(const Component& c) const { return find(std::type_index(typeid(c))); }
  bool hasMode(std::string_view mode) const { return modes_.count(mode) > 0; }
  // Every registered name, modes' names as "mode:Name".
  std::vector<std::string> names() const;

private:
  template <class T>
  static unsigned hooksOf() {
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) h |= kHookFixed;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) h |= kHookLate;
    using OnCollision = void (Component::*)(const Collision2D&);
    using OnTrigger = void (Component::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), OnCollision>) h |= kHookCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), OnCollision>) h |= kHookCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionExit), OnCollision>) h |= kHookCollisionExit;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), OnTrigger>) h |= kHookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), OnTrigger>) h |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), OnTrigger>) h |= kHookTriggerExit;
    return h;
  }
  using Names = std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>;
  TypeInfo& slot(const std::string& mode, std::type_index type, std::string name);

  Names common_;
  std::map<std::string, Names, std::less<>> modes_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;  // looked up for every component copied and attached
};

// Calls a registered method; false (with one log line naming object, type and method) if missing.
bool callMethod(Component& target, std::string_view method, const MethodArg& arg = {});

}  // namespace rd
