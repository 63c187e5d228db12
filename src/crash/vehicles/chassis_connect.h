#pragma once
// A wheel's ground contact: on while the wheel touches the ground (layer 11).
#include "platform/core/registry.h"

namespace rd::crash {

class ChassisConnect : public Behaviour {
public:
  static void describe(TypeBuilder<ChassisConnect>& t);

  static constexpr int kGroundLayer = 11;

  bool _onGround = false;

  void onCollisionEnter(const Collision2D& collision) override;
  void onCollisionExit(const Collision2D& collision) override;
};

}  // namespace rd::crash
