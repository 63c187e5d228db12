/*
 * Keeps the table of component types and finds them by name or by C++ type. A name is either
 * common or belongs to a mode, and slot enforces the rules that keep lookups clear. The name maps
 * own the entries, while byType_ only points at them. callMethod goes from a component to its type
 * entry, then to the named method.
 */
#include "platform/core/registry.h"

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace rd {

const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "nothing";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Bool: return "bool";
    case ArgKind::Object: return "object";
  }
  return "?";
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

Registry& Registry::global() {
  static Registry r;
  return r;
}

// Returns the entry for a name, creating it on first use. The same name with the same type gives
// the same entry again; clashes throw RegistryError.
TypeInfo& Registry::slot(const std::string& mode, std::type_index type, std::string name) {
  const std::string where = mode.empty() ? "'" + name + "'" : "'" + name + "' in mode '" + mode + "'";
  Names& names = mode.empty() ? common_ : modes_[mode];
  auto it = names.find(name);
  if (it != names.end()) {
    if (it->second->type != type) throw RegistryError("type name " + where + " is registered twice");
    return *it->second;
  }
  // byType_ holds one entry per type, so a second name for a type is refused, even in another
  // mode.
  if (auto t = byType_.find(type); t != byType_.end())
    throw RegistryError("one type is registered as both '" + t->second->name + "' and " + where);
  if (!mode.empty() && common_.count(name))
    throw RegistryError("type name " + where + " hides the common type of that name");
  // The reverse of the check above, so the outcome does not depend on which was registered first.
  // Two modes may still share a name.
  if (mode.empty())
    for (auto& [m, modeNames] : modes_)
      if (modeNames.count(name))
        throw RegistryError("type name '" + name + "' is already registered in mode '" + m + "'");
  // Each entry has its own allocation, so the pointer in byType_ stays good as the maps grow.
  TypeInfo& info = *names.emplace(name, std::make_unique<TypeInfo>()).first->second;
  info.name = std::move(name);
  info.type = type;
  byType_[type] = &info;
  return info;
}

// Looks in the given mode, then among the common types. With no mode given, a name that exactly
// one mode has is also found.
const TypeInfo* Registry::find(std::string_view name, std::string_view mode) const {
  if (!mode.empty()) {
    auto m = modes_.find(mode);
    if (m != modes_.end())
      if (auto it = m->second.find(name); it != m->second.end()) return it->second.get();
  }
  if (auto it = common_.find(name); it != common_.end()) return it->second.get();
  // A caller that named a mode must not be given another mode's type.
  if (!mode.empty()) return nullptr;
  const TypeInfo* only = nullptr;
  for (auto& [m, names] : modes_) {
    auto it = names.find(name);
    if (it == names.end()) continue;
    if (only) return nullptr;  // more than one mode has it: ambiguous without a mode
    only = it->second.get();
  }
  return only;
}

const TypeInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [name, info] : common_) out.push_back(name);
  for (auto& [mode, names] : modes_)
    for (auto& [name, info] : names) out.push_back(mode + ":" + name);
  return out;
}

bool callMethod(Component& target, std::string_view method, const MethodArg& arg) {
  const TypeInfo* info = Registry::global().find(target);
  const MethodInfo* m = info ? info->method(method) : nullptr;
  if (!m) {
    // Also covers a component whose type is not registered, which is logged as "component".
    logLine("No method '" + std::string(method) + "' on " + (info ? info->name : std::string("component")) +
            " of " + target.object().path());
    return false;
  }
  m->call(target, arg);
  return true;
}

}  // namespace rd
