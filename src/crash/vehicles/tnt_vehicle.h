#pragma once
// Marks the vehicle that carries the explosive; its crates do the work.
#include "platform/core/registry.h"

namespace rd::crash {

class TntVehicle : public Behaviour {
public:
  static void describe(TypeBuilder<TntVehicle>&) {}
};

}  // namespace rd::crash
