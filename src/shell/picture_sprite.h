#pragma once
// A downloaded picture as a sprite that UI images can show.
#include <string>

#include "platform/render/sprite.h"
#include "platform/services/picture.h"

namespace rd {

// Null for an empty picture.
SpritePtr spriteOf(const Picture& picture, std::string name);

}  // namespace rd
