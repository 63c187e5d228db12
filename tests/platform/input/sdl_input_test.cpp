// SDL's events as the game's input changes.
#include <gtest/gtest.h>

#include "platform/input/sdl_input.h"

namespace rd::test {
namespace {

// Clearing the whole event first leaves the fields not set here at zero. The default which stands
// for an ordinary mouse; the touch case passes SDL_TOUCH_MOUSEID instead.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the key symbol and the repeat count are filled in, so the translation has to work without a
// scancode.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, MapsDeviceEventsToPixelsAndNames) {
  using K = InputChange::Kind;
  // Mouse positions are multiplied by the scale, so (10, 20) becomes (20, 40). Finger positions
  // are multiplied by the pixel size, so (0.5, 0.25) becomes (1280, 360).
  const WindowPixels hiDpi{{2, 2}, {2560, 1440}};
  struct Case {
    const char* what;
    SDL_Event event;
    std::optional<InputChange> expected;
  };
  // An empty expectation means the event is dropped. A mouse event that SDL makes from a touch
  // must be, because the finger event already reports the same press, and a key repeat is no new
  // press.
  const std::vector<Case> cases = {
      {"left button", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), InputChange{K::PointerDown, 0, {20, 40}}},
      {"right button", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1), InputChange{K::PointerUp, 1, {2, 2}}},
      {"middle button", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1), std::nullopt},
      {"mouse made from a touch", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
       std::nullopt},
      {"finger", finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f), InputChange{K::FingerDown, 3, {1280, 360}}},
      {"finger lifts", finger(SDL_FINGERUP, 3, 0.0f, 1.0f), InputChange{K::FingerUp, 3, {0, 1440}}},
      {"letter", key(SDL_KEYDOWN, SDLK_e), InputChange{K::Key, 0, {}, "E", true}},
      {"back key", key(SDL_KEYUP, SDLK_AC_BACK), InputChange{K::Key, 0, {}, "Escape", false}},
      {"control", key(SDL_KEYDOWN, SDLK_LCTRL), InputChange{K::Key, 0, {}, "LeftControl", true}},
      {"key repeat", key(SDL_KEYDOWN, SDLK_e, 1), std::nullopt},
      {"unused key", key(SDL_KEYDOWN, SDLK_q), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto got = translateSdlEvent(c.event, hiDpi);
    // This has to be an ASSERT: the lines below read both values, which is valid only when both
    // are present. When both are empty the case has passed and the loop moves on.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->kind, c.expected->kind);
    EXPECT_EQ(got->index, c.expected->index);
    EXPECT_EQ(got->position, c.expected->position);
    EXPECT_EQ(got->name, c.expected->name);
    EXPECT_EQ(got->pressed, c.expected->pressed);
  }
}

}  // namespace
}  // namespace rd::test
