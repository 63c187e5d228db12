/*
 * Turns the running scene into one JSON value by visiting its objects and writing each registered
 * component's fields through the type registry. One WriteContext serves the whole dump, and the
 * time reported is the unscaled one.
 */
#include "platform/core/dump.h"

#include "platform/core/engine.h"

namespace rd {

nlohmann::json dumpScene(Engine& engine) {
  WriteContext w;
  Json objects = Json::array();
  engine.scene().forEachObject([&](Object& o) {
    Json comps = Json::object();
    for (auto& c : o.components()) {
      const TypeInfo* info = Registry::global().find(*c);
      if (!info) continue;
      Json cj = Json::object();
      cj["enabled"] = c->enabled();
      for (auto& f : info->fields) cj[f.name] = f.write(*c, w);
      // Runs after the registered fields, so a key it sets replaces a field of the same name.
      c->dumpState(cj);
      std::string key = info->name;
      // JSON keys must differ, so repeats of a type on one object are numbered from 2: three of
      // type T give "T", "T#2" and "T#3".
      for (int n = 2; comps.contains(key); ++n) key = info->name + "#" + std::to_string(n);
      comps[key] = cj;
    }
    objects.push_back({{"path", o.path()},
                       {"active", o.activeInHierarchy()},
                       {"activeSelf", o.activeSelf()},
                       {"tag", o.tag()},
                       {"layer", o.layer()},
                       {"position", Codec<Vec3>::write(o.position(), w)},
                       {"rotation", Codec<float>::write(o.rotationZ(), w)},
                       {"scale", Codec<Vec3>::write(o.lossyScale(), w)},
                       {"components", comps}});
  });
  return {{"scene", engine.scene().name()},
          {"time", Codec<float>::write(static_cast<float>(engine.time().unscaledTime), w)},
          {"objects", objects}};
}

}  // namespace rd
