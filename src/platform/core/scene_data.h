#pragma once
// Scene data: builds objects from scene and template files (JSON) in passes (build objects, fill
// fields, resolve references) and writes live objects back out for copies and dumps.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"

namespace rd {

class Engine;
class Object;

class SceneData {
public:
  explicit SceneData(Engine& engine);

  struct BuiltScene {
    std::vector<Object*> roots;  // detached: the caller attaches them
    Json settings = Json::object();
  };
  // assets/scenes/<name>.json. Throws LoadError; nothing is left behind on failure.
  BuiltScene buildScene(const std::string& name);
  // Builds a scene from JSON text (tests, fixtures); `file` names it in messages.
  BuiltScene buildSceneText(const std::string& text, const std::string& file);
  // A scene read by a SceneLoader; the templates it read join the ones known. Throws LoadError
  // with the messages buildScene gives.
  BuiltScene buildScenePrepared(struct PreparedScene prepared);
  // A detached copy of templates/<name>.json. Throws LoadError.
  Object* buildTemplate(std::string_view name);
  // A detached copy of a live object; references inside it point into the copy.
  Object* buildClone(const Object& original);

  bool templateExists(const std::string& name);
  // Loads every scene and template; returns the first error, or "" when all are good.
  std::string checkAll();

  // The object as scene data (what a copy is built from).
  Json serialize(const Object& o, const struct WriteContext& w) const;

private:
  struct Scope;
  BuiltScene buildSceneJson(const Json& j, const std::string& file);
  const Json& templateJson(const std::string& name);
  Object* buildObject(const Json& j, Scope& scope, const std::string& path, Object* parent);
  Object* buildTemplateInstance(const Json& j, Scope& scope, const std::string& path, Object* parent);
  void applyObjectFields(Object* o, const Json& j, LoadContext& ctx, bool instance);
  void applyComponents(Object* o, const Json& list, LoadContext& ctx, bool merge);
  void applyChildren(Object* o, const Json& list, Scope& scope, const std::string& path, bool merge);
  void registerTree(Object* o, Scope& scope, const std::string& path);
  void discard(const std::vector<Object*>& roots);

  Engine& engine_;
  std::map<std::string, Json, std::less<>> templates_;
  std::string templateMode(const std::string& name) const;

  std::string sceneMode_;  // of the scene being built, while it is
  std::vector<std::string> templateStack_;  // guards against a template containing itself
};

}  // namespace rd
