#pragma once
// Small button behaviours of the crash menus.
#include <string>

#include "platform/core/registry.h"

namespace rd::crash {

// Hides its own object (bound to a button or an animation event), as the reward text does.
class TextRewVideo : public Behaviour {
public:
  static void describe(TypeBuilder<TextRewVideo>& t);
  void HideGO();
};

// Opens `URL` in the system's browser.
class LinkButton : public Behaviour {
public:
  static void describe(TypeBuilder<LinkButton>& t);
  std::string URL;  // the page to open (scene)
  void OnClick();
};

// Presses its button in: bound to the button's pointer-down and pointer-up events, it scales the
// button to 0.95 and back to 1.
class ButtonEffect : public Behaviour {
public:
  static void describe(TypeBuilder<ButtonEffect>& t);
  static constexpr float kPressed = 0.95f;
  Ref<Object> r_tform;  // the rectangle to scale; its own object when empty
  void onPointerDownEvent();
  void onPointerUpEvent();

private:
  void scaleTo(float s);
};

// Loads build index 1 (the hub).
class lvlButton : public Behaviour {
public:
  static void describe(TypeBuilder<lvlButton>& t);
  void LoadLevel();
};

}  // namespace rd::crash
