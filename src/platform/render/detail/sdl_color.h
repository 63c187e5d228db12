#pragma once
// The game's Color as SDL takes it; for the render layer's own files only.
#include <SDL.h>

#include "platform/render/color.h"

namespace rd {

inline SDL_Color toSdl(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

}  // namespace rd
