#pragma once
// How field values travel between scene data (JSON) and C++: one Codec per field type.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace rd {

using Json = nlohmann::json;
class Object;
class Component;
class Engine;

// A scene-data error; the message names the file, object path, behaviour and field.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a value is being read, for error messages, and how references are resolved.
class LoadContext {
public:
  std::string file;
  std::string objectPath;
  std::string typeName;
  std::string fieldName;
  // The game mode whose type names the file uses ("crash"); empty: the common names only.
  std::string mode;
  // Finds an object by its path in the file being loaded (or a live handle "#index:generation").
  std::function<Object*(const std::string&)> findObject;
  // True when a template of that name exists.
  std::function<bool(const std::string&)> templateExists;
  // True when an asset file exists below assets/.
  std::function<bool(const std::string&)> assetExists;

  [[noreturn]] void fail(const std::string& problem) const;
  std::string where() const;
  // The context without its queue, for a resolution to keep (a full copy would carry the queue).
  LoadContext snapshot() const;

  // References are resolved once every object of the file is built.
  void resolveObject(const std::string& path, std::function<void(Object*)> set);
  // "Path:Type" or "Path" (then the first component that `accepts`).
  void resolveComponent(const std::string& ref, std::function<bool(Component*)> accepts,
                        std::function<void(Component*)> set);
  void checkTemplate(const std::string& name) const;
  void checkAsset(const std::string& path) const;
  // Runs the queued resolutions; fails on the first missing target.
  void resolveAll();
  bool hasPending() const { return !pending_.empty(); }

private:
  std::vector<std::function<void()>> pending_;
};

// How references are written: full scene paths (dump) or paths inside a copied tree (clone).
struct WriteContext {
  enum class Mode { Dump, Clone } mode = Mode::Dump;
  const Object* cloneRoot = nullptr;
  std::string refTo(const Object* o) const;
};

// Where the parts of a copied tree went, for copying field values from the original: a reference
// into the original tree points to the same part of the copy; any other is kept as it is.
class CopyMap {
public:
  void add(const Object* original, Object* copy) { copies_.emplace(original, copy); }
  void add(const Component* original, Component* copy) { copies_.emplace(original, copy); }
  Object* object(Object* original) const { return static_cast<Object*>(find(original)); }
  Component* component(Component* original) const { return static_cast<Component*>(find(original)); }

private:
  void* find(void* original) const {
    auto found = copies_.find(original);
    return found == copies_.end() ? original : found->second;
  }
  std::unordered_map<const void*, void*> copies_;
};

template <class T, class Enable = void>
struct Codec;  // read(const Json&, T&, LoadContext&) and write(const T&, const WriteContext&);
               // copy(const T&, T&, const CopyMap&) for values that hold references

template <class T>
concept CopiesReferences = requires(const T& from, T& to, const CopyMap& map) { Codec<T>::copy(from, to, map); };

// Copies a field's value onto the copy of its component.
template <class T>
void copyValue(const T& from, T& to, const CopyMap& map) {
  if constexpr (CopiesReferences<T>) Codec<T>::copy(from, to, map);
  else to = from;
}

// Enumerations are written by name when EnumNames<T> lists them (index = value).
template <class T>
struct EnumNames;
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumNames<T>::names(); };

// Plain records (such as Skin) list their fields with describe(RecordBuilder<T>&).
template <class T>
class RecordBuilder;
template <class T>
concept Record = requires(RecordBuilder<T>& b) { T::describe(b); };

// A template named by scene data, "crate" for templates/crate.json.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

// A file below assets/ named by scene data ("sprites/ui/coin.svg").
struct AssetPath {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const AssetPath&) const = default;
};

template <>
struct Codec<bool> {
  static void read(const Json& j, bool& v, LoadContext& ctx);
  static Json write(bool v, const WriteContext&) { return v; }
};
template <>
struct Codec<int> {
  static void read(const Json& j, int& v, LoadContext& ctx);
  static Json write(int v, const WriteContext&) { return v; }
};
template <>
struct Codec<float> {
  static void read(const Json& j, float& v, LoadContext& ctx);
  static Json write(float v, const WriteContext&);
};
template <>
struct Codec<std::string> {
  static void read(const Json& j, std::string& v, LoadContext& ctx);
  static Json write(const std::string& v, const WriteContext&) { return v; }
};
template <>
struct Codec<Vec2> {
  static void read(const Json& j, Vec2& v, LoadContext& ctx);
  static Json write(const Vec2& v, const WriteContext&);
};
template <>
struct Codec<Vec3> {
  static void read(const Json& j, Vec3& v, LoadContext& ctx);
  static Json write(const Vec3& v, const WriteContext&);
};
template <>
struct Codec<Color> {
  static void read(const Json& j, Color& v, LoadContext& ctx);
  static Json write(const Color& v, const WriteContext&);
};
template <>
struct Codec<TemplateRef> {
  static void read(const Json& j, TemplateRef& v, LoadContext& ctx);
  static Json write(const TemplateRef& v, const WriteContext&) { return v.empty() ? Json() : Json(v.name); }
};
template <>
struct Codec<AssetPath> {
  static void read(const Json& j, AssetPath& v, LoadContext& ctx);
  static Json write(const AssetPath& v, const WriteContext&) { return v.empty() ? Json() : Json(v.path); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected an array");
    // Sized first: elements are read in place, so references resolved later land in them.
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      std::string field = ctx.fieldName;
      ctx.fieldName = field + "[" + std::to_string(i) + "]";
      Codec<T>::read(j[i], v[i], ctx);
      ctx.fieldName = field;
    }
  }
  static Json write(const std::vector<T>& v, const WriteContext& w) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(Codec<T>::write(e, w));
    return a;
  }
  static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map)
    requires CopiesReferences<T>
  {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) copyValue(from[i], to[i], map);
  }
};

template <class T>
struct Codec<T, std::enable_if_t<NamedEnum<T>>> {
  static void read(const Json& j, T& v, LoadContext& ctx) {
    const auto& names = EnumNames<T>::names();
    if (j.is_number_integer()) {
      int i = j.get<int>();
      if (i < 0 || i >= static_cast<int>(names.size())) ctx.fail("enum value out of range");
      v = static_cast<T>(i);
      return;
    }
    if (!j.is_string()) ctx.fail("expected an enum name");
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == j.get<std::string>()) {
        v = static_cast<T>(i);
        return;
      }
    ctx.fail("unknown enum value '" + j.get<std::string>() + "'");
  }
  static Json write(const T& v, const WriteContext&) {
    const auto& names = EnumNames<T>::names();
    auto i = static_cast<size_t>(v);
    return i < names.size() ? Json(names[i]) : Json(static_cast<int>(v));
  }
};

template <class T>
class RecordBuilder {
public:
  struct Field {
    std::string name;
    std::function<void(T&, const Json&, LoadContext&)> read;
    std::function<Json(const T&, const WriteContext&)> write;
    std::function<void(const T&, T&, const CopyMap&)> copy;
  };
  template <class F>
  RecordBuilder& field(const char* name, F T::*member) {
    fields.push_back({name, [member](T& r, const Json& j, LoadContext& ctx) { Codec<F>::read(j, r.*member, ctx); },
                      [member](const T& r, const WriteContext& w) { return Codec<F>::write(r.*member, w); },
                      [member](const T& from, T& to, const CopyMap& map) { copyValue(from.*member, to.*member, map); }});
    return *this;
  }
  std::vector<Field> fields;
};

template <class T>
struct Codec<T, std::enable_if_t<Record<T>>> {
  static const std::vector<typename RecordBuilder<T>::Field>& fields() {
    static const auto f = [] {
      RecordBuilder<T> b;
      T::describe(b);
      return b.fields;
    }();
    return f;
  }
  static void read(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object");
    std::string outer = ctx.fieldName;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const typename RecordBuilder<T>::Field* f = nullptr;
      for (auto& cand : fields())
        if (cand.name == it.key()) f = &cand;
      ctx.fieldName = outer + "." + it.key();
      if (!f) ctx.fail("unknown field");
      f->read(v, it.value(), ctx);
    }
    ctx.fieldName = outer;
  }
  static Json write(const T& v, const WriteContext& w) {
    Json o = Json::object();
    for (auto& f : fields()) o[f.name] = f.write(v, w);
    return o;
  }
  // The whole record (fields scene data cannot set too), then the fields that may hold references.
  static void copy(const T& from, T& to, const CopyMap& map) {
    to = from;
    for (auto& f : fields()) f.copy(from, to, map);
  }
};

template <>
struct Codec<Ref<Object>> {
  static void read(const Json& j, Ref<Object>& v, LoadContext& ctx);
  static Json write(const Ref<Object>& v, const WriteContext& w);
  static void copy(const Ref<Object>& from, Ref<Object>& to, const CopyMap& map);
};

// A component reference: "Path:Type", or "Path" for the first component of the field's type.
void readComponentRef(const Json& j, LoadContext& ctx, std::function<bool(Component*)> accepts,
                      std::function<void(Component*)> set);
Json writeComponentRef(const Component* c, const WriteContext& w);

template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v.reset();
    readComponentRef(
        j, ctx, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
        [&v](Component* c) { v = Ref<T>(dynamic_cast<T*>(c)); });
  }
  static Json write(const Ref<T>& v, const WriteContext& w) { return writeComponentRef(v.get(), w); }
  static void copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
    Component* original = from.get();
    to = Ref<T>(static_cast<T*>(map.component(original)));
  }
};

}  // namespace rd
