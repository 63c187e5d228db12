/*
 * Turns scene and template JSON into detached object trees, and live objects back into JSON. A
 * build makes an object, fills its fields and components, then descends into its children, noting
 * each one's path, and references are resolved only after the whole tree stands. Each template is
 * built once per mode into a private shelf scene and then duplicated field by field, while a live
 * object is copied by writing it to JSON and building that. The current mode, the target scene and
 * the stack of open templates are members shared by nested builds, so they must be restored on
 * every exit, including by exception. A failed build destroys what it made before the error goes
 * on to the caller.
 */
#include "platform/core/scene_data.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"

namespace rd {

// The state of one build. A nested template gets a Scope of its own, so its paths never mix with
// those of the file that uses it. The findObject callbacks capture it by reference, so it has to
// outlive resolveAll().
struct SceneData::Scope {
  LoadContext ctx;
  // Keys have no leading slash: a root is "Level", its child "Level/Door".
  std::map<std::string, Object*, std::less<>> byPath;
  std::vector<Ref<Object>> created;
};

namespace {

// Each key an object may carry, including those handled outside applyObjectFields. serialize must
// write no others at object level, or buildClone would reject its own output.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                   "components", "children", "template"};

// One step of a path, made unique among siblings of the same name by counting the ones before it:
// three children called "Coin" give "Coin", "Coin#2" and "Coin#3". The result depends on parent
// and sibling order, so the object must already be in its place when this is called.
std::string segmentFor(Object* o) {
  if (!o->parent()) return o->name();
  int same = 0;
  for (Object* s : o->parent()->children()) {
    if (s == o) break;
    if (s->name() == o->name()) ++same;
  }
  return same ? o->name() + "#" + std::to_string(same + 1) : o->name();
}

Json parseJson(const std::string& text, const std::string& file) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // Parse errors and numbers too large for a double ("1e400") alike.
    throw LoadError(file + ": not valid JSON (" + e.what() + ")");
  }
}

// Sets the mode for the length of a scene build, so templates it instances outside any mode's
// folder use the scene's names.
struct ModeGuard {
  // old_ copies the slot before the body overwrites it, and the destructor puts it back even when
  // the build throws. The slot must outlive the guard.
  ModeGuard(std::string& slot, const std::string& mode) : slot_(slot), old_(slot) { slot = mode; }
  ~ModeGuard() { slot_ = old_; }
  std::string& slot_;
  std::string old_;
};

// A scene without a mode gets the empty string. An unknown mode throws here, before any object has
// been created.
std::string sceneMode(const Json& j, const std::string& file) {
  if (!j.contains("mode")) return {};
  if (!j["mode"].is_string()) throw LoadError(file + ": \"mode\" must be a string");
  std::string mode = j["mode"].get<std::string>();
  if (!Registry::global().hasMode(mode)) throw LoadError(file + ": unknown mode '" + mode + "'");
  return mode;
}

}  // namespace

// A template in a mode's folder ("crash/stickman") uses that mode's names; any other, the names
// of the scene being built.
std::string SceneData::templateMode(const std::string& name) const {
  // Only the part before the first slash counts, and only if it is a registered mode. With "crash"
  // registered and "props" not, "crash/a/b" gives "crash" while "props/box" falls through to the
  // scene's mode, which is empty when no scene is being built.
  const auto slash = name.find('/');
  if (slash != std::string::npos && Registry::global().hasMode(name.substr(0, slash))) return name.substr(0, slash);
  return sceneMode_;
}

SceneData::SceneData(Engine& engine) : engine_(engine), shelf_(std::make_unique<Scene>(engine)) {}

SceneData::~SceneData() = default;

// into_ is set only while prototype() runs, so objects otherwise go to the engine's current scene.
Scene& SceneData::building() const { return into_ ? *into_ : engine_.scene(); }

// The map holds plain pointers into the shelf, so it is emptied before the shelf is replaced. The
// parsed JSON in templates_ stays, and a later prototype() rebuilds from it without reading the
// file again.
void SceneData::dropPrototypes() {
  prototypes_.clear();
  shelf_ = std::make_unique<Scene>(engine_);
}

bool SceneData::templateExists(const std::string& name) {
  if (templates_.count(name)) return true;
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return fileExists(engine_.assetsRoot() + "/templates/" + name + ".json");
}

// The returned reference stays good while nested templates are added, because inserting into a
// std::map does not move its elements; prototype() relies on that as it walks the JSON. A failed
// read or parse throws before the insertion, so the next call tries the file again.
const Json& SceneData::templateJson(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;
  std::string file = "templates/" + name + ".json";
  if (name.empty() || name.find("..") != std::string::npos) throw LoadError("no template '" + name + "'");
  std::string why;
  auto text = readFile(engine_.assetsRoot() + "/" + file, kMaxDataFileBytes, &why);
  if (!text) throw LoadError(file + ": " + why);
  Json j = parseJson(*text, file);
  if (!j.is_object()) throw LoadError(file + ": a template is one object");
  return templates_.emplace(name, std::move(j)).first->second;
}

// Unknown keys are refused before anything is set. Keys that are absent leave the object's value
// alone, which is what lets the same code apply overrides to a template instance.
void SceneData::applyObjectFields(Object* o, const Json& j, LoadContext& ctx, bool instance) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), k) == std::end(kObjectKeys))
      ctx.fail("unknown key '" + k + "'");
  }
  ctx.typeName.clear();
  // Sets the context's field name even when the key is missing, so that an error raised while
  // reading the value names the right field.
  auto field = [&](const char* name) {
    ctx.fieldName = name;
    return j.contains(name);
  };
  if (field("name")) {
    std::string n;
    Codec<std::string>::read(j["name"], n, ctx);
    o->setName(n);
  }
  if (field("tag")) {
    std::string t;
    Codec<std::string>::read(j["tag"], t, ctx);
    o->setTag(t);
  }
  if (field("layer")) {
    int l = 0;
    Codec<int>::read(j["layer"], l, ctx);
    if (l < 0 || l > 31) ctx.fail("layer must be 0 to 31");
    o->setLayer(l);
  }
  if (field("active")) {
    bool a = true;
    Codec<bool>::read(j["active"], a, ctx);
    o->setActive(a);
  }
  if (field("position")) {
    Vec3 p{};
    Codec<Vec3>::read(j["position"], p, ctx);
    o->setLocalPosition(p);
  }
  if (field("rotation")) {
    const Json& r = j["rotation"];
    // A bare number turns the object about z only; otherwise the value is read as Euler angles in
    // degrees.
    if (r.is_number()) {
      float z = 0;
      Codec<float>::read(r, z, ctx);
      o->setLocalRotation(rotationZ(z));
    } else {
      Vec3 e{};
      Codec<Vec3>::read(r, e, ctx);
      o->setLocalRotation(fromEulerDegrees(e));
    }
  }
  if (field("scale")) {
    const Json& s = j["scale"];
    if (s.is_number()) {
      float f = 1;
      Codec<float>::read(s, f, ctx);
      o->setLocalScale(Vec3(f));
    } else {
      Vec3 v{1, 1, 1};
      if (s.is_array() && s.size() == 2) v.z = 1;
      Codec<Vec3>::read(s, v, ctx);
      // A scale of two numbers, such as [2, 3], ends as (2, 3, 1) whatever the codec left in z. A
      // z of 0 would flatten the object.
      if (s.is_array() && s.size() == 2) v.z = 1;
      o->setLocalScale(v);
    }
  }
  ctx.fieldName.clear();
  (void)instance;
}

// Without `merge` each entry adds a component. With it, an entry first looks for a component the
// object already has and changes only the fields it lists. A null list is what callers pass when
// the key is absent.
void SceneData::applyComponents(Object* o, const Json& list, LoadContext& ctx, bool merge) {
  if (list.is_null()) return;
  if (!list.is_array()) ctx.fail("\"components\" must be an array");
  for (const Json& cj : list) {
    ctx.typeName.clear();
    ctx.fieldName.clear();
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      ctx.fail("a component needs a \"type\"");
    std::string type = cj["type"].get<std::string>();
    // The lookup takes the file's mode, so it has to be set in the context before components are
    // read.
    const TypeInfo* info = Registry::global().find(type, ctx.mode);
    if (!info) ctx.fail("unknown type '" + type + "'");
    ctx.typeName = type;
    Component* c = nullptr;
    if (merge) {
      int index = 0;
      if (cj.contains("index")) {
        ctx.fieldName = "index";
        Codec<int>::read(cj["index"], index, ctx);
      }
      // The index counts only components of the same type: with A, B, A on the object, type A and
      // index 1 picks the last one. `seen` advances only on a type match, because && skips it
      // otherwise. Without an index the first match is taken.
      int seen = 0;
      for (auto& existing : o->components())
        if (existing->typeName() == type && seen++ == index) c = existing.get();
    }
    // Also reached when merging, if no component matched: the override then adds a new one.
    if (!c) c = o->addComponent(info->create());
    for (auto it = cj.begin(); it != cj.end(); ++it) {
      const std::string& key = it.key();
      // "index" selects a component only when merging. In a plain build it is looked up like any
      // other key and fails unless the type has a field of that name.
      if (key == "type" || (merge && key == "index")) continue;
      ctx.fieldName = key;
      if (key == "enabled") {
        bool e = true;
        Codec<bool>::read(it.value(), e, ctx);
        c->setEnabled(e);
        continue;
      }
      const FieldInfo* f = info->field(key);
      if (!f) ctx.fail("unknown field");
      f->read(*c, it.value(), ctx);
    }
  }
  ctx.typeName.clear();
  ctx.fieldName.clear();
}

// When merging, a child whose name is already there is edited in place, and so on down the tree;
// the rest are built as new children.
void SceneData::applyChildren(Object* o, const Json& list, Scope& scope, const std::string& path, bool merge) {
  if (list.is_null()) return;
  LoadContext& ctx = scope.ctx;
  if (!list.is_array()) ctx.fail("\"children\" must be an array");
  for (const Json& cj : list) {
    if (!cj.is_object()) ctx.fail("a child must be an object");
    Object* existing = nullptr;
    // An entry that names a template is always a new child, even if its name matches an existing
    // one.
    if (merge && !cj.contains("template") && cj.contains("name") && cj["name"].is_string())
      existing = o->findChild(cj["name"].get<std::string>());
    if (!existing) {
      buildObject(cj, scope, path, o);
      continue;
    }
    std::string childPath = path + "/" + segmentFor(existing);
    ctx.objectPath = childPath;
    applyObjectFields(existing, cj, ctx, true);
    scope.byPath[childPath] = existing;
    applyComponents(existing, cj.value("components", Json()), ctx, true);
    applyChildren(existing, cj.value("children", Json()), scope, childPath, true);
  }
}

// Makes the objects a template brought in reachable from the outer file: an instance at
// "Level/Door" with a child "Handle" adds "Level/Door/Handle". emplace leaves paths that are
// already registered as they are.
void SceneData::registerTree(Object* o, Scope& scope, const std::string& path) {
  scope.byPath.emplace(path, o);
  for (Object* c : o->children()) registerTree(c, scope, path + "/" + segmentFor(c));
}

// `path` is the parent's path ("" for a root); the object's own segment is added here.
Object* SceneData::buildObject(const Json& j, Scope& scope, const std::string& parentPath, Object* parent) {
  LoadContext& ctx = scope.ctx;
  if (!j.is_object()) ctx.fail("an object must be a JSON object");
  if (j.contains("template")) return buildTemplateInstance(j, scope, parentPath, parent);
  // The name is needed now for the path. One that is not a string falls back to "Object" here, and
  // applyObjectFields reads the key again through the codec.
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
  Object* o = building().createDetached(name);
  // Recorded before any step that reads more data, so a failure further on can still find the
  // object and destroy it.
  scope.created.push_back(o);
  // Parenting comes before the path, since segmentFor counts the siblings ahead of this object.
  if (parent) o->setParent(parent, false);
  std::string path = (parentPath.empty() ? "" : parentPath + "/") + segmentFor(o);
  ctx.objectPath = path;
  applyObjectFields(o, j, ctx, false);
  scope.byPath[path] = o;
  applyComponents(o, j.value("components", Json()), ctx, false);
  applyChildren(o, j.value("children", Json()), scope, path, false);
  return o;
}

// Copies the finished template, then lays the entry's own fields, components and children over the
// copy. The prototype is not touched, so one instance's overrides do not show in another.
Object* SceneData::buildTemplateInstance(const Json& j, Scope& scope, const std::string& parentPath,
                                         Object* parent) {
  LoadContext& ctx = scope.ctx;
  ctx.fieldName = "template";
  std::string name;
  Codec<std::string>::read(j["template"], name, ctx);
  ctx.fieldName.clear();
  // The stack holds the templates now being built. If a uses b and b uses a, it is [a, b] when a
  // comes up again. Without this check the recursion would not end, because a prototype is stored
  // only once it is complete.
  if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
    ctx.fail("template '" + name + "' contains itself");
  if (!templateExists(name)) ctx.fail("no template '" + name + "'");
  Object* root = buildTemplate(name);
  scope.created.push_back(root);
  if (parent) root->setParent(parent, false);
  // The instance's own name has to be set before the path is made, or the path would carry the
  // template's name.
  if (j.contains("name") && j["name"].is_string()) root->setName(j["name"].get<std::string>());
  std::string path = (parentPath.empty() ? "" : parentPath + "/") + segmentFor(root);
  ctx.objectPath = path;
  applyObjectFields(root, j, ctx, true);
  scope.byPath[path] = root;
  // Overrides are read in the outer file, so they may point at the outer file's objects.
  applyComponents(root, j.value("components", Json()), ctx, true);
  applyChildren(root, j.value("children", Json()), scope, path, true);
  // Comes after the overrides, so that children they added or renamed are walked under their final
  // names.
  registerTree(root, scope, path);
  return root;
}

// Asks each root for its scene, because it may belong to the shelf or to the engine's scene.
void SceneData::discard(const std::vector<Object*>& roots) {
  for (Object* r : roots) r->scene().destroyImmediate(r);
}

namespace {
// Roots among what a failed load created; destroying them takes their subtrees too.
std::vector<Object*> createdRoots(const std::vector<Ref<Object>>& created) {
  // An object that is already gone gives null and is passed over. Objects with a parent are left
  // out, so nothing is destroyed twice.
  std::vector<Object*> out;
  for (auto& r : created)
    if (Object* o = r.get(); o && !o->parent()) out.push_back(o);
  return out;
}
}  // namespace

// The two arguments may be evaluated in either order: prototype() puts into_ back before it
// returns, so building() names the same scene before and after.
Object* SceneData::buildTemplate(std::string_view name) { return copyTree(prototype(name), building()); }

const Object& SceneData::prototype(std::string_view nameView) {
  std::string name(nameView);
  // The mode is part of the key because it decides which types the names mean. One template used
  // by scenes of two modes can therefore have two prototypes, both built from the same cached
  // JSON.
  auto key = std::make_pair(name, templateMode(name));
  if (auto found = prototypes_.find(key); found != prototypes_.end()) return *found->second;
  const Json& j = templateJson(name);
  Scope scope;
  scope.ctx.file = "templates/" + name + ".json";
  scope.ctx.mode = key.second;
  // "/Root/Child" and "Root/Child" find the same object. Only objects of this template are
  // visible, not those of the file that uses it.
  scope.ctx.findObject = [&scope](const std::string& p) -> Object* {
    auto it = scope.byPath.find(p.size() && p[0] == '/' ? p.substr(1) : p);
    return it == scope.byPath.end() ? nullptr : it->second;
  };
  scope.ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
  std::string root = engine_.assetsRoot();
  scope.ctx.assetExists = [root](const std::string& p) { return fileExists(root + "/" + p); };
  templateStack_.push_back(name);
  // Saved rather than reset to null: when a template contains another, into_ already points at the
  // shelf and must still do so after the inner build.
  Scene* outer = into_;
  into_ = shelf_.get();
  try {
    Object* o = buildObject(j, scope, "", nullptr);
    scope.ctx.resolveAll();
    templateStack_.pop_back();
    into_ = outer;
    // Stored only after its references are resolved, so a prototype found in the map is always
    // complete.
    prototypes_.emplace(std::move(key), o);
    return *o;
  } catch (...) {
    // Each nesting level pops its own name and restores its own target as the exception passes
    // through, leaving the members as they were before the outermost call.
    templateStack_.pop_back();
    into_ = outer;
    discard(createdRoots(scope.created));
    throw;
  }
}

// Objects and components first, so that references between them can be pointed into the copy;
// then the field values.
Object* SceneData::copyTree(const Object& original, Scene& into) const {
  CopyMap map;
  struct Copied {
    const TypeInfo* info;
    const Component* from;
    Component* to;
  };
  std::vector<Copied> components;
  // A lambda cannot call itself by name, so it is handed itself as `self`. Parents are made before
  // children, which keeps sibling order the same in the copy.
  auto copyObject = [&](auto& self, const Object& from, Object* parent) -> Object* {
    Object* o = into.createDetached(from.name());
    map.add(&from, o);
    if (parent) o->setParent(parent, false);
    o->setTag(from.tag());
    o->setLayer(from.layer());
    o->setActive(from.activeSelf());
    o->copyLocalPose(from);
    for (auto& c : from.components()) {
      const TypeInfo* info = Registry::global().find(*c);
      Component* copy = o->addComponent(info->create());
      copy->setEnabled(c->enabled());
      map.add(c.get(), copy);
      components.push_back({info, c.get(), copy});
    }
    for (const Object* child : from.children()) self(self, *child, o);
    return o;
  };
  Object* root = copyObject(copyObject, original, nullptr);
  // By now the map covers the whole tree, so a field on the first object that refers to a later
  // sibling finds that sibling's copy.
  for (const Copied& c : components)
    for (const FieldInfo& f : c.info->fields) f.copy(*c.from, *c.to, map);
  return root;
}

SceneData::BuiltScene SceneData::buildSceneText(const std::string& text, const std::string& file) {
  return buildSceneJson(parseJson(text, file), file);
}

SceneData::BuiltScene SceneData::buildScenePrepared(PreparedScene prepared) {
  // Templates already known stay: the files are the same.
  templates_.merge(prepared.templates);
  const std::string file = "scenes/" + prepared.name + ".json";
  if (!prepared.readError.empty()) throw LoadError(file + ": " + prepared.readError);
  // A null scene means the worker could not parse the text. Parsing it again here raises the error
  // with its message, which the worker did not keep.
  if (prepared.scene.is_null()) return buildSceneText(prepared.text, file);
  return buildSceneJson(prepared.scene, file);
}

SceneData::BuiltScene SceneData::buildSceneJson(const Json& j, const std::string& file) {
  if (!j.is_object()) throw LoadError(file + ": a scene is a JSON object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "settings" && it.key() != "objects" && it.key() != "mode")
      throw LoadError(file + ": unknown key '" + it.key() + "'");
  Scope scope;
  scope.ctx.file = file;
  scope.ctx.mode = sceneMode(j, file);
  // Must stand before any object is built, since prototypes made during the build take their mode
  // from sceneMode_.
  ModeGuard guard(sceneMode_, scope.ctx.mode);
  // A path that starts with # is a handle, not a name: "#12:3" means index 12, generation 3. Text
  // without both numbers gives null, and so does a handle to something that is not an Object,
  // through the dynamic_cast.
  scope.ctx.findObject = [&scope](const std::string& p) -> Object* {
    if (!p.empty() && p[0] == '#') {
      unsigned idx = 0, gen = 0;
      if (std::sscanf(p.c_str(), "#%u:%u", &idx, &gen) != 2) return nullptr;
      auto* h = HandleTable::lookup(idx, gen);
      return dynamic_cast<Object*>(h);
    }
    auto it = scope.byPath.find(p.size() && p[0] == '/' ? p.substr(1) : p);
    return it == scope.byPath.end() ? nullptr : it->second;
  };
  scope.ctx.templateExists = [this](const std::string& n) { return templateExists(n); };
  std::string root = engine_.assetsRoot();
  scope.ctx.assetExists = [root](const std::string& p) { return fileExists(root + "/" + p); };
  BuiltScene out;
  if (j.contains("settings")) {
    if (!j["settings"].is_object()) throw LoadError(file + ": \"settings\" must be an object");
    out.settings = j["settings"];
  }
  // Roots of a scene file are siblings: build them under a scratch parent so "#2" paths work,
  // then detach them.
  Object* holder = engine_.scene().createDetached("<load>");
  scope.created.push_back(holder);
  try {
    // The conditional yields a temporary in both cases, and the const reference keeps it alive
    // until the end of the try block.
    const Json& objects = j.contains("objects") ? j["objects"] : Json::array();
    if (!objects.is_array()) scope.ctx.fail("\"objects\" must be an array");
    // The parent path is empty although the parent is the holder, so paths read "Level/Door"
    // without the holder's name.
    for (const Json& oj : objects) buildObject(oj, scope, "", holder);
    scope.ctx.resolveAll();
  } catch (...) {
    discard({holder});
    throw;
  }
  // A copy of the list, because unparenting the roots below changes the holder's own children.
  out.roots = holder->children();
  for (Object* r : out.roots) r->setParent(nullptr, false);
  // Only once the roots are out: destroying the holder earlier would take them with it.
  engine_.scene().destroyImmediate(holder);
  return out;
}

SceneData::BuiltScene SceneData::buildScene(const std::string& name) {
  std::string file = "scenes/" + name + ".json";
  std::string why;
  auto text = readFile(engine_.assetsRoot() + "/" + file, kMaxDataFileBytes, &why);
  if (!text) throw LoadError(file + ": " + why);
  return buildSceneText(*text, file);
}

// The copy is built like a file that contains no templates, since serialize writes the objects out
// in full. The result is a detached root.
Object* SceneData::buildClone(const Object& original) {
  WriteContext w{WriteContext::Mode::Clone, &original};
  Json j = serialize(original, w);
  Scope scope;
  scope.ctx.file = "copy of " + original.path();
  // A path is looked up among the new objects and so leads into the copy, while a
  // "#index:generation" handle leads to the live object itself.
  scope.ctx.findObject = [&scope](const std::string& p) -> Object* {
    if (!p.empty() && p[0] == '#') {
      unsigned idx = 0, gen = 0;
      if (std::sscanf(p.c_str(), "#%u:%u", &idx, &gen) != 2) return nullptr;
      return dynamic_cast<Object*>(HandleTable::lookup(idx, gen));
    }
    auto it = scope.byPath.find(p);
    return it == scope.byPath.end() ? nullptr : it->second;
  };
  try {
    Object* o = buildObject(j, scope, "", nullptr);
    scope.ctx.resolveAll();
    return o;
  } catch (...) {
    discard(createdRoots(scope.created));
    throw;
  }
}

// Writes the tree depth first in the form buildObject reads. Components and children that are
// being destroyed are left out, so a copy does not bring them back.
Json SceneData::serialize(const Object& o, const WriteContext& w) const {
  // Written as three Euler angles, the form that applyObjectFields turns back with
  // fromEulerDegrees.
  Vec3 e = eulerDegrees(o.localRotation());
  Json j = {{"name", o.name()},
            {"tag", o.tag()},
            {"layer", o.layer()},
            {"active", o.activeSelf()},
            {"position", Codec<Vec3>::write(o.localPosition(), w)},
            {"rotation", Codec<Vec3>::write(e, w)},
            {"scale", Codec<Vec3>::write(o.localScale(), w)}};
  Json comps = Json::array();
  for (auto& c : o.components()) {
    const TypeInfo* info = Registry::global().find(*c);
    if (!info || c->destroying()) continue;
    Json cj = {{"type", info->name}, {"enabled", c->enabled()}};
    for (auto& f : info->fields) cj[f.name] = f.write(*c, w);
    comps.push_back(cj);
  }
  j["components"] = comps;
  Json kids = Json::array();
  for (Object* c : o.children())
    if (!c->destroying()) kids.push_back(serialize(*c, w));
  j["children"] = kids;
  return j;
}

// Builds each file for real and throws the result away, stopping at the first error. Only
// LoadError becomes a returned message; any other exception passes through to the caller.
std::string SceneData::checkAll() {
  auto attempt = [&](auto&& build) -> std::string {
    try {
      build();
      return {};
    } catch (const LoadError& e) {
      return e.what();
    }
  };
  for (const std::string& rel : listFiles(engine_.assetsRoot() + "/scenes", ".json")) {
    // Drops the five characters of ".json": "levels/one.json" becomes "levels/one".
    std::string name = rel.substr(0, rel.size() - 5);
    std::string err = attempt([&] { discard(buildScene(name).roots); });
    if (!err.empty()) return err;
  }
  for (const std::string& rel : listFiles(engine_.assetsRoot() + "/templates", ".json")) {
    std::string name = rel.substr(0, rel.size() - 5);
    // Only the copy is discarded. The prototype stays on the shelf for later use.
    std::string err = attempt([&] { discard({buildTemplate(name)}); });
    if (!err.empty()) return err;
  }
  // Finds scenes that the build list names but the folder lacks, which the first loop cannot
  // notice.
  for (const std::string& s : engine_.buildScenes())
    if (!fileExists(engine_.assetsRoot() + "/scenes/" + s + ".json"))
      return "build.json: scene '" + s + "' has no file scenes/" + s + ".json";
  return {};
}

}  // namespace rd
