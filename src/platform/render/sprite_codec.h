#pragma once
// Sprites in scene data: an asset path ("sprites/crate.svg") or null. Written back as the sprite's
// name, so copies and dumps show the path the data used.
#include "platform/core/codec.h"
#include "platform/render/sprite.h"

namespace rd {

template <>
struct Codec<SpritePtr> {
  static void read(const Json& j, SpritePtr& v, LoadContext& ctx);
  static Json write(const SpritePtr& v, const WriteContext&) { return v ? Json(v->name()) : Json(); }
};

}  // namespace rd
