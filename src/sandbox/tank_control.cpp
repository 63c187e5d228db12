/*
 * Sets the barrel's local rotation from a slider value, ignoring values out of range.
 */
#include "sandbox/tank_control.h"

#include "platform/core/object.h"

namespace rd {

void TankControl::describe(TypeBuilder<TankControl>& t) {
  t.field("Barrel", &TankControl::Barrel).method("BarrelMove", &TankControl::BarrelMove);
}

void TankControl::BarrelMove(float f) {
  // Out-of-range values are dropped, not clamped: after 8, a 12 leaves the barrel at 8.
  if (f < -10 || f > 10) return;
  Object* barrel = Barrel.get();
  if (!barrel) return;
  barrel->setLocalRotation(rotationZ(f));
}

}  // namespace rd
