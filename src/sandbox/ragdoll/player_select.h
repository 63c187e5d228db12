#pragma once
// The tap handle of a sandbox ragdoll, on one of the ragdoll root's parts: a tap on the handle's
// own collider makes the ragdoll the main player, switches its walk controller on and shows its
// arrow. Until then (from the first frame) the controller is off and the arrow hidden. A press that
// lands on a screen button does not count.
#include "platform/core/registry.h"

namespace rd {

class Manger;
class MovementStick;

class PlayerSelect : public Behaviour {
public:
  static void describe(TypeBuilder<PlayerSelect>& t);

  Ref<Manger> manger;           // found on the first frame
  Ref<MovementStick> movement;  // the parent's walk controller, found on the first frame

  void start() override;
  void update() override;
};

}  // namespace rd
