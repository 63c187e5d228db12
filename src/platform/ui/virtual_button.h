#pragma once
// An on-screen control that holds the virtual button `buttonName` ("Jump", "Brake") down while a
// pointer presses it; game code reads it by name from the input, as it would a key.
#include <string>

#include "platform/core/registry.h"
#include "platform/ui/pointer_handler.h"

namespace rd {

class VirtualButton : public Component, public PointerHandler {
public:
  static void describe(TypeBuilder<VirtualButton>& t);

  std::string buttonName;

  bool takesPress() const override { return true; }
  void pointerDown(const PointerData&) override;
  void pointerUp(const PointerData&) override;
  // A control hidden while pressed lets go, or its button would stay held.
  void onDisable() override;

private:
  void hold(bool held);
  int presses_ = 0;  // pointers holding it down
  bool warned_ = false;
};

}  // namespace rd
