#pragma once
// The nitro flame behind a nitro vehicle: shown exactly while "Boom" is held.
#include "platform/core/registry.h"

namespace rd::crash {

class CarNitro : public Behaviour {
public:
  static void describe(TypeBuilder<CarNitro>& t);

  Ref<Object> _nitro;

  void start() override;
  void update() override;
};

}  // namespace rd::crash
