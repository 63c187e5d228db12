#pragma once
// SDL's device events as input changes: the left and right mouse buttons are the primary and
// secondary pointer, fingers are touches, keys get the game's names, and positions become pixels
// of the renderer's output (which differ from window points on high-density screens).
#include <optional>
#include <string_view>

#include <SDL.h>

#include "platform/input/input.h"

namespace rd {

// How the window an event came from maps to pixels.
struct WindowPixels {
  Vec2 pixelsPerPoint{1, 1};  // mouse coordinates are window points
  Vec2 outputSize{0, 0};      // finger coordinates are fractions of this
};

// The window's mapping; the identity (and no size) when there is no such window.
WindowPixels windowPixels(Uint32 windowId);
// The window an input event belongs to (0 for other events).
Uint32 eventWindow(const SDL_Event& e);

// The change an SDL event makes; nothing for events that are not input, key repeats and mouse
// events that SDL made up from touches.
std::optional<InputChange> translateSdlEvent(const SDL_Event& e, const WindowPixels& window);

// The game's name of a key ("A", "Escape" for the device's back key too); empty for other keys.
std::string_view keyName(SDL_Keycode key);

}  // namespace rd
