#pragma once
// The input layer of the frame loop. At the start of every frame it reads the window's events
// (when SDL's video is up) and the scripted events of a headless run, in arrival order, into the
// frame's Input. Closing the window quits the engine; leaving the foreground lets go of everything
// held and calls the background hook. Add it before the UI module, which reads its state.
#include <functional>

#include "platform/core/module.h"
#include "platform/input/input.h"

namespace rd {

class InputModule : public Module {
public:
  InputModule();

  Input& state() { return state_; }
  const Input& state() const { return state_; }
  // Called with true when the app goes to the background and false when it is back.
  void setBackgroundHook(std::function<void(bool background)> hook) { backgroundHook_ = std::move(hook); }

  void inputEvent(Engine& engine, const InputEvent& event) override;
  void beginFrame(Engine& engine) override;

private:
  void pumpWindowEvents(Engine& engine);
  void background(bool entering);

  Input state_;
  std::function<void(bool)> backgroundHook_;
};

// The running engine's input (or that of `engine`); without an input module, one where nothing is
// ever pressed.
Input& input();
Input& input(const Engine& engine);

}  // namespace rd
