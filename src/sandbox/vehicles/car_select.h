#pragma once
// The tap handle of a sandbox vehicle. A new vehicle answers the keyboard for its first two
// seconds, then waits; a tap on it makes it the main player and switches its controller on.
#include "platform/core/registry.h"

namespace rd {

class Manger;
class carControllers;

class CarSelect : public Behaviour {
public:
  static void describe(TypeBuilder<CarSelect>& t);

  Ref<Manger> manger;                // found on the first frame
  Ref<carControllers> movement;      // the vehicle's controller

  static constexpr float kFreeSeconds = 2;

  void start() override;
  void update() override;

  // After kFreeSeconds: the vehicle's first controller becomes `movement` and, unless the vehicle
  // was chosen in the meantime, waits for a tap.
  Routine SomeTime();

private:
  // True when the collider under the pointer is one of this vehicle's.
  bool tappedThisVehicle() const;
};

}  // namespace rd
