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
class Scene;

class SceneData {
public:
  explicit SceneData(Engine& engine);
  ~SceneData();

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
  // The template as read from its file, built once and kept for the copies (it never goes live).
  // Throws LoadError.
  const Object& prototype(std::string_view name);
  // Lets the kept templates go (before the engine's modules shut down).
  void dropPrototypes();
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
  Object* copyTree(const Object& original, Scene& into) const;
  Scene& building() const;

  Engine& engine_;
  std::map<std::string, Json, std::less<>> templates_;
  std::string templateMode(const std::string& name) const;

  // Built templates by (name, mode: a template outside a mode's folder reads the scene's names).
  std::map<std::pair<std::string, std::string>, Object*> prototypes_;
  std::unique_ptr<Scene> shelf_;  // owns the prototypes; never runs
  Scene* into_ = nullptr;         // where objects are built: the shelf while building a prototype

  std::string sceneMode_;  // of the scene being built, while it is
  std::vector<std::string> templateStack_;  // guards against a template containing itself
};

}  // namespace rd
