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

TypeInfo& Registry::slot(std::type_index type, std::string name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) it = byName_.emplace(name, std::make_unique<TypeInfo>()).first;
  TypeInfo& info = *it->second;
  info.name = std::move(name);
  info.type = type;
  byType_[type] = &info;
  return info;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [name, info] : byName_) out.push_back(name);
  return out;
}

bool callMethod(Component& target, std::string_view method, const MethodArg& arg) {
  const TypeInfo* info = Registry::global().find(target);
  const MethodInfo* m = info ? info->method(method) : nullptr;
  if (!m) {
    logLine("No method '" + std::string(method) + "' on " + (info ? info->name : std::string("component")) +
            " of " + target.object().path());
    return false;
  }
  m->call(target, arg);
  return true;
}

}  // namespace rd
