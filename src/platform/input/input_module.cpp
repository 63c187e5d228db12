#include "platform/input/input_module.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/input/sdl_input.h"

namespace rd {

InputModule::InputModule() {
  // Fingers are read as fingers and the mouse as the mouse: neither is made up from the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The device's back key arrives as a key instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void InputModule::inputEvent(Engine&, const InputEvent& event) { state_.queue(event); }

void InputModule::beginFrame(Engine& engine) {
  pumpWindowEvents(engine);
  state_.beginFrame(engine.time().unscaledDeltaTime);
}

void InputModule::pumpWindowEvents(Engine& engine) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        engine.quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        background(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background(false);
        break;
      default:
        if (auto change = translateSdlEvent(e, windowPixels(eventWindow(e)))) state_.queue(std::move(*change));
    }
  }
}

void InputModule::background(bool entering) {
  // A finger or key held when the app left would otherwise stay held until it is pressed again.
  if (entering) state_.releaseAll();
  if (backgroundHook_) backgroundHook_(entering);
}

Input& input(const Engine& engine) {
  static Input idle;
  InputModule* module = engine.module<InputModule>();
  return module ? module->state() : idle;
}

Input& input() {
  static Input idle;
  return Engine::hasCurrent() ? input(Engine::current()) : idle;
}

}  // namespace rd
