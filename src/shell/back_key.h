#pragma once
// The back key (Escape, the device's back button) of a screen: each press clicks the first button
// of `Buttons` that is shown and interactable. List the close buttons of the screen's panels first
// and the screen's own way back last, so the key closes the open panel before it leaves.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class Button;

class BackKey : public Behaviour {
public:
  static void describe(TypeBuilder<BackKey>& t);

  std::vector<Ref<Button>> Buttons;  // in order: the first shown one is clicked

  void update() override;
  // Clicks the first shown, interactable button of `Buttons`; false when none is.
  bool Back();
};

}  // namespace rd
