#pragma once
// A push button: a click (pressed and released over it) calls `onClick`'s bindings from scene data,
// then the listeners code added. It tints its object's images and labels: pressed while held,
// dimmed while not interactable, when it also ignores the pointer (but still covers what is below).
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/ui/pointer_handler.h"

namespace rd {

class Button : public Component, public PointerHandler {
public:
  static void describe(TypeBuilder<Button>& t);

  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Event onClick;

  // The tint of its state, applied to the graphics on and below its object.
  Color tint() const;
  bool pressed() const { return presses_ > 0; }

  bool takesPress() const override { return true; }
  void pointerDown(const PointerData&) override;
  void pointerUp(const PointerData&) override;
  void pointerClick(const PointerData&) override;
  void onDisable() override { presses_ = 0; }

private:
  int presses_ = 0;  // pointers holding it down
};

}  // namespace rd
