#pragma once
// The screen's orientation, switched at run time: the window turns upright (or back), canvases lay
// themselves out again on the next frame, and the choice holds across scene loads until changed. A
// scene file may also ask for one: "settings": {"screen": {"orientation": "Portrait"}}. On Android
// the request goes to the platform through SDL's orientation hint.
#include <glm/vec2.hpp>

namespace rd {

class Engine;

enum class ScreenOrientation { Landscape, Portrait };

// On the running engine; without a UI layer the renderer alone turns.
void setScreenOrientation(ScreenOrientation orientation);
ScreenOrientation screenOrientation();
// The screen in pixels: the renderer's output, or 1280x720 in the orientation when nothing draws.
glm::ivec2 screenSize();

}  // namespace rd
