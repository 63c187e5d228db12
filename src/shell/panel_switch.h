#pragma once
// Shows and hides menu panels from button bindings (the hub's shop panel opens and closes this way).
#include "platform/core/registry.h"

namespace rd {

class PanelSwitch : public Behaviour {
public:
  static void describe(TypeBuilder<PanelSwitch>& t);
  void Show(Object* panel);
  void Hide(Object* panel);
};

}  // namespace rd
