/*
 * Turns JSON values into C++ fields and back, refusing bad data with an error that names where it
 * was found. Plain values are checked and stored at once. References are queued instead, because
 * their target may not be built yet; resolveAll() runs the queue afterwards, so the fields being
 * filled must stay at the same address until then. Writing goes through WriteContext, whose
 * refTo() picks the form in which an object is named.
 */
#include "platform/core/codec.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace rd {

// Empty parts are left out: with all four set it reads like "a.json: object 'Level/Enemy',
// Enemy.speed", and without a type the field follows a comma.
std::string LoadContext::where() const {
  std::string w = file.empty() ? std::string("<data>") : file;
  if (!objectPath.empty()) w += ": object '" + objectPath + "'";
  if (!typeName.empty()) w += ", " + typeName;
  if (!fieldName.empty()) w += (typeName.empty() ? ", " : ".") + fieldName;
  return w;
}

LoadContext LoadContext::snapshot() const {
  LoadContext c;
  c.file = file;
  c.objectPath = objectPath;
  c.typeName = typeName;
  c.fieldName = fieldName;
  c.findObject = findObject;
  c.templateExists = templateExists;
  c.assetExists = assetExists;
  return c;
}

void LoadContext::fail(const std::string& problem) const { throw LoadError(where() + ": " + problem); }

// The queued step keeps a snapshot, since by the time it runs the shared context may name another
// field. `set` runs only with a found object.
void LoadContext::resolveObject(const std::string& path, std::function<void(Object*)> set) {
  LoadContext here = snapshot();
  pending_.push_back([here, path, set = std::move(set)] {
    Object* o = here.findObject ? here.findObject(path) : nullptr;
    if (!o) here.fail("no object at '" + path + "'");
    set(o);
  });
}

void LoadContext::resolveComponent(const std::string& ref, std::function<bool(Component*)> accepts,
                                   std::function<void(Component*)> set) {
  LoadContext here = snapshot();
  pending_.push_back([here, ref, accepts = std::move(accepts), set = std::move(set)] {
    // The last colon splits, as a live handle has one of its own: "#12:3:Enemy" gives "#12:3" and
    // "Enemy".
    size_t colon = ref.rfind(':');
    std::string path = colon == std::string::npos ? ref : ref.substr(0, colon);
    std::string type = colon == std::string::npos ? std::string() : ref.substr(colon + 1);
    Object* o = here.findObject ? here.findObject(path) : nullptr;
    if (!o) here.fail("no object at '" + path + "'");
    for (auto& c : o->components()) {
      if (!type.empty() && c->typeName() != type) continue;
      // A named type must still pass `accepts`, so a component of the wrong class is skipped and
      // the search goes on.
      if (!accepts(c.get())) continue;
      set(c.get());
      return;
    }
    here.fail("no " + (type.empty() ? std::string("matching component") : type) + " on '" + path + "'");
  });
}

void LoadContext::checkTemplate(const std::string& name) const {
  if (templateExists && !templateExists(name)) fail("no template '" + name + "'");
}

void LoadContext::checkAsset(const std::string& path) const {
  if (assetExists && !assetExists(path)) fail("no asset '" + path + "'");
}

void LoadContext::resolveAll() {
  // Resolutions run in the order they were asked for; each may fail with its own context.
  auto pending = std::move(pending_);
  // A moved-from vector has no promised content, so it is emptied. Steps queued while the loop
  // runs land here and wait for the next call; a throw drops the rest of the batch.
  pending_.clear();
  for (auto& p : pending) p();
}

// Three forms: a path from the clone root for objects in the copied tree, a live handle for those
// outside it when cloning, and the scene path for dumps. Null gives an empty string.
std::string WriteContext::refTo(const Object* o) const {
  if (!o) return {};
  if (mode == Mode::Clone && cloneRoot && (o == cloneRoot || o->isChildOf(cloneRoot))) {
    // A path inside the copy, from its root, in the same form scene files use.
    std::string p;
    for (const Object* x = o; x; x = x->parent()) {
      std::string seg = x->name();
      if (x->parent()) {
        // Counts earlier siblings of the same name: the first "Crate" stays bare, the third has
        // same = 2 and becomes "Crate#3".
        int same = 0;
        for (const Object* s : x->parent()->children()) {
          if (s == x) break;
          if (s->name() == x->name()) ++same;
        }
        if (same) seg.append("#").append(std::to_string(same + 1));
      }
      p = p.empty() ? seg : seg + "/" + p;
      if (x == cloneRoot) break;
    }
    return p;
  }
  if (mode == Mode::Clone)
    return std::string("#").append(std::to_string(o->handleIndex())).append(":").append(std::to_string(o->handleGeneration()));
  return o->path();
}

void Codec<bool>::read(const Json& j, bool& v, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false");
  v = j.get<bool>();
}

void Codec<int>::read(const Json& j, int& v, LoadContext& ctx) {
  // Unsigned goes first because is_number_integer() is true for it too, and a value above long
  // long's range would turn negative there and could pass the check.
  if (j.is_number_unsigned()) {
    if (j.get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX)) ctx.fail("integer out of range");
    v = static_cast<int>(j.get<unsigned long long>());
    return;
  }
  if (j.is_number_integer()) {
    auto x = j.get<long long>();
    if (x < INT32_MIN || x > INT32_MAX) ctx.fail("integer out of range");
    v = static_cast<int>(x);
    return;
  }
  // Whole floats count as integers: 3.0 reads as 3, 3.5 is refused.
  if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    // Checked before the cast: a double outside int's range does not convert.
    const double d = j.get<double>();
    if (d < INT32_MIN || d > INT32_MAX) ctx.fail("integer out of range");
    v = static_cast<int>(d);
    return;
  }
  ctx.fail("expected an integer");
}

void Codec<float>::read(const Json& j, float& v, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  double d = j.get<double>();
  if (!std::isfinite(d)) ctx.fail("expected a finite number");
  if (std::fabs(d) > std::numeric_limits<float>::max()) ctx.fail("number out of range");
  v = static_cast<float>(d);
}

// Floats are written rounded so that dumps read well and compare across runs.
Json Codec<float>::write(float v, const WriteContext&) {
  if (!std::isfinite(v)) return nullptr;
  // Five decimals: 0.1f, which is about 0.1000000015 as a double, is written as 0.1.
  double r = std::round(static_cast<double>(v) * 1e5) / 1e5;
  if (r == 0) r = 0;  // no "-0.0"
  return r;
}

void Codec<std::string>::read(const Json& j, std::string& v, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a string");
  v = j.get<std::string>();
}

namespace {
// Writes straight to `out`, which needs room for maxCount floats. Entries past the array's end
// keep what the caller put there, so callers set defaults first.
void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    ctx.fail("expected an array of " + std::to_string(minCount) +
             (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  for (size_t i = 0; i < j.size(); ++i) Codec<float>::read(j[i], out[i], ctx);
}
}  // namespace

// Passes &v.x as an array, so x and y must lie next to each other.
void Codec<Vec2>::read(const Json& j, Vec2& v, LoadContext& ctx) { readFloats(j, &v.x, 2, 2, ctx); }
Json Codec<Vec2>::write(const Vec2& v, const WriteContext& w) {
  return Json::array({Codec<float>::write(v.x, w), Codec<float>::write(v.y, w)});
}

void Codec<Vec3>::read(const Json& j, Vec3& v, LoadContext& ctx) {
  // A two-number array leaves z alone, so it is zeroed here rather than keeping an old value.
  v.z = 0;
  readFloats(j, &v.x, 2, 3, ctx);
}
Json Codec<Vec3>::write(const Vec3& v, const WriteContext& w) {
  return Json::array({Codec<float>::write(v.x, w), Codec<float>::write(v.y, w), Codec<float>::write(v.z, w)});
}

void Codec<Color>::read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Digits were checked above, since strtol would stop quietly at a bad one. "#FF8000" gives 1,
    // 128/255 (about 0.502), 0 and alpha 1.
    auto byte = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  float c[4] = {1, 1, 1, 1};
  readFloats(j, c, 3, 4, ctx);
  v = {c[0], c[1], c[2], c[3]};
}

Json Codec<Color>::write(const Color& v, const WriteContext& w) {
  return Json::array({Codec<float>::write(v.r, w), Codec<float>::write(v.g, w), Codec<float>::write(v.b, w),
                      Codec<float>::write(v.a, w)});
}

void Codec<TemplateRef>::read(const Json& j, TemplateRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.fail("expected a template name");
  v.name = j.get<std::string>();
  if (!v.name.empty()) ctx.checkTemplate(v.name);
}

void Codec<AssetPath>::read(const Json& j, AssetPath& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) ctx.fail("expected an asset path");
  v.path = j.get<std::string>();
  // Refuses ".." anywhere, even within a name such as "a..b.svg".
  if (v.path.find("..") != std::string::npos || (!v.path.empty() && v.path[0] == '/'))
    ctx.fail("asset paths stay inside assets/");
  if (!v.path.empty()) ctx.checkAsset(v.path);
}

void Codec<Ref<Object>>::read(const Json& j, Ref<Object>& v, LoadContext& ctx) {
  // Reset at once, so the field is empty until the queue runs and stays so for null or "".
  v.reset();
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
  if (!j.is_string()) ctx.fail("expected an object path");
  ctx.resolveObject(j.get<std::string>(), [&v](Object* o) { v = o; });
}

void Codec<Ref<Object>>::copy(const Ref<Object>& from, Ref<Object>& to, const CopyMap& map) {
  to = map.object(from.get());
}

Json Codec<Ref<Object>>::write(const Ref<Object>& v, const WriteContext& w) {
  Object* o = v.get();
  return o ? Json(w.refTo(o)) : Json();
}

void readComponentRef(const Json& j, LoadContext& ctx, std::function<bool(Component*)> accepts,
                      std::function<void(Component*)> set) {
  // Leaves the field untouched, so the caller resets it beforehand.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
  if (!j.is_string()) ctx.fail("expected a component reference \"Path:Type\"");
  ctx.resolveComponent(j.get<std::string>(), std::move(accepts), std::move(set));
}

Json writeComponentRef(const Component* c, const WriteContext& w) {
  if (!c) return nullptr;
  // The type is always appended, which keeps the last-colon split in resolveComponent() right even
  // for handle references.
  return w.refTo(&c->object()) + ":" + std::string(c->typeName());
}

}  // namespace rd
