#pragma once
// A wheel of the menu's background tractor that knows whether it touches the ground (layer 11);
// the tractor's flip detector reads it.
#include "platform/core/registry.h"

namespace rd::crash {

class MenuWheel : public Behaviour {
public:
  static void describe(TypeBuilder<MenuWheel>& t);

  static constexpr int kGroundLayer = 11;

  bool onGround() const { return contacts_ > 0; }

  void onCollisionEnter(const Collision2D& c) override;
  void onCollisionExit(const Collision2D& c) override;

private:
  int contacts_ = 0;  // ground colliders touching now
};

// Counts the touches of ground (layer 11) colliders from begin and end callbacks.
int groundContactChange(const Collision2D& c);

}  // namespace rd::crash
