#pragma once
// A vehicle button of the crash menu: pressing it (once the vehicle is bought) makes it the vehicle
// of the next run ("curPlayer"), and its mark shows while it is the chosen one.
#include "platform/core/registry.h"

namespace rd::crash {

class VehicleChoice : public Behaviour {
public:
  static void describe(TypeBuilder<VehicleChoice>& t);

  int index = 0;        // vehicle index, from 0 (scene)
  Ref<Object> mark;     // shown while this vehicle is chosen (scene)

  void Choose();

  void update() override;
};

}  // namespace rd::crash
