#pragma once
// A nitro pad: a trigger that pushes a vehicle forward every physics step it overlaps the body.
#include "platform/core/registry.h"

namespace rd::crash {

class Nitro : public Behaviour {
public:
  static void describe(TypeBuilder<Nitro>& t);

  float speed = 30;  // push per kg of the vehicle (units per second squared)
};

}  // namespace rd::crash
