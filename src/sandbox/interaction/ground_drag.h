#pragma once
// A ground piece built at run time: the finger slides it to a new place, keeping its depth.
// A held piece does not turn, so it lands at the angle it was built with: ground is placed, and
// a piece that turned while being carried would never sit flat.
#include "sandbox/interaction/pointer_grab.h"

namespace rd {

class GroundDrag : public PointerGrab {
public:
  static void describe(TypeBuilder<GroundDrag>& t);

  Ref<Object> TransformObject;  // what the finger moves: the piece itself, set on the first frame
  bool MouseDown = false;       // held now

  void start() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerDrag(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void letGo() override;
};

}  // namespace rd
