/*
 * Translates SDL events into InputChange values measured in output pixels. The caller finds the
 * event's window with eventWindow, gets its scale from windowPixels and passes both event and
 * scale to translateSdlEvent, which returns nothing for what the game does not use. No state is
 * kept between calls.
 */
#include "platform/input/sdl_input.h"

namespace rd {

WindowPixels windowPixels(Uint32 windowId) {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return {};
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  // Without a usable renderer, the window size stands in for the output size, which makes the
  // scale 1. A 400 by 300 window with an 800 by 600 output gives 2, so a mouse at (100, 50) lands
  // on pixel (200, 100).
  if (!renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
    pw = w;
    ph = h;
  }
  // A window without area would cause a division by zero below.
  if (w <= 0 || h <= 0) return {};
  return {{static_cast<float>(pw) / w, static_cast<float>(ph) / h}, {static_cast<float>(pw), static_cast<float>(ph)}};
}

// SDL_Event is a union, so the window id has to be read from the member that fits the type.
Uint32 eventWindow(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return e.tfinger.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    default: return 0;
  }
}

// The views point to string literals and so stay valid. These names have to agree with
// inputKeyNames, or Input treats the key as unknown when asked about it.
std::string_view keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_a: return "A";
    case SDLK_d: return "D";
    case SDLK_e: return "E";
    case SDLK_f: return "F";
    case SDLK_g: return "G";
    case SDLK_s: return "S";
    case SDLK_w: return "W";
    case SDLK_r: return "R";
    case SDLK_SPACE: return "Space";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "Escape";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LCTRL: return "LeftControl";
    case SDLK_RETURN: return "Return";
    default: return {};
  }
}

std::optional<InputChange> translateSdlEvent(const SDL_Event& e, const WindowPixels& window) {
  using K = InputChange::Kind;
  auto mousePixels = [&](int x, int y) { return Vec2(x, y) * window.pixelsPerPoint; };
  // SDL gives finger positions as fractions of the window: 0.5 across an output 1080 wide is pixel
  // 540.
  auto fingerPixels = [&](const SDL_TouchFingerEvent& f) { return Vec2(f.x, f.y) * window.outputSize; };
  // Finger ids are 64-bit; folded, they stay distinct for the few fingers on a screen.
  auto fingerId = [](SDL_FingerID id) { return static_cast<int>(id ^ (id >> 32)); };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // The finger events report the same touch, so taking this one as well would count it twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputChange{K::PointerMove, 0, mousePixels(e.motion.x, e.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // Buttons other than left and right map to -1 and are dropped.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
      if (button < 0) return std::nullopt;
      return InputChange{e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp, button,
                         mousePixels(e.button.x, e.button.y)};
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // A flipped wheel reports opposite signs, so -1 notch becomes 1 and the direction means the
      // same on both settings.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      return InputChange{K::Wheel, 0, Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      K kind = e.type == SDL_FINGERDOWN ? K::FingerDown : e.type == SDL_FINGERUP ? K::FingerUp : K::FingerMove;
      return InputChange{kind, fingerId(e.tfinger.fingerId), fingerPixels(e.tfinger)};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::string_view name = keyName(e.key.keysym.sym);
      // Repeats say nothing new, since Input keeps the key held until its release arrives.
      if (e.key.repeat || name.empty()) return std::nullopt;
      return InputChange{K::Key, 0, {}, std::string(name), e.type == SDL_KEYDOWN};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace rd
