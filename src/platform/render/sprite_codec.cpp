#include "platform/render/sprite_codec.h"

#include "platform/render/sprite_library.h"

namespace rd {

void Codec<SpritePtr>::read(const Json& j, SpritePtr& v, LoadContext& ctx) {
  v.reset();
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
  if (!j.is_string()) ctx.fail("expected a sprite path");
  // A sprite made at run time is known by name only (a copy of an object that shows one).
  if (SpritePtr known = SpriteLibrary::global().find(j.get<std::string>())) {
    v = known;
    return;
  }
  AssetPath path;
  Codec<AssetPath>::read(j, path, ctx);
  v = SpriteLibrary::global().get(path.path);
}

}  // namespace rd
