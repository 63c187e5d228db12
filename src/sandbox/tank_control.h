#pragma once
// Turns a tank's barrel to the angle the screen's barrel slider gives.
#include "platform/core/registry.h"

namespace rd {

class TankControl : public Behaviour {
public:
  static void describe(TypeBuilder<TankControl>& t);

  Ref<Object> Barrel;  // the barrel, turned about its own pivot

  // Degrees about the view axis, from -10 to 10; anything outside leaves the barrel as it is.
  void BarrelMove(float f);
};

}  // namespace rd
