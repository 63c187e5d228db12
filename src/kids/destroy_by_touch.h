#pragma once
// A block of ice that shatters: a tap cracks it, and its broken pieces fall where it stood.
#include "platform/core/registry.h"

namespace rd::kids {

class DestroyByTouch : public Behaviour {
public:
  static void describe(TypeBuilder<DestroyByTouch>& t);

  TemplateRef icePieces;  // the broken ice

  void onPointerDown(const PointerEvent& e) override;
};

}  // namespace rd::kids
