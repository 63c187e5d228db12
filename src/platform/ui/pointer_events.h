#pragma once
// Press and release events of any widget: `onPointerDown` when a pointer goes down on it,
// `onPointerUp` when that press ends, wherever the pointer is then (a pad button that walks while
// held).
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/ui/pointer_handler.h"

namespace rd {

class PointerEvents : public Component, public PointerHandler {
public:
  static void describe(TypeBuilder<PointerEvents>& t);

  Event onPointerDown;
  Event onPointerUp;

  bool takesPress() const override { return true; }
  void pointerDown(const PointerData&) override { onPointerDown.invoke(); }
  void pointerUp(const PointerData&) override { onPointerUp.invoke(); }
};

}  // namespace rd
