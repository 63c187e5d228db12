#pragma once
// The special power of a character or vehicle, fired by the screen's power button. Each switch on
// adds one way of firing; they run in the order of the fields.
#include <string>

#include "platform/core/event.h"
#include "platform/core/registry.h"

namespace rd {

class SpecialPower : public Behaviour {
public:
  static void describe(TypeBuilder<SpecialPower>& t);

  bool IsInstantiate = false;  // copy `Power` into the scene at the origin
  bool IsAnimate = false;      // play the state `AttackAnimtion` on this object's animator
  bool IsOn = false;           // activate `Power`
  bool IsEvent = false;        // invoke `tesselEvent`
  // The power's effect: an object of the template (usually an inactive child) that IsOn shows and
  // IsInstantiate copies.
  Ref<Object> Power;
  std::string AttackAnimtion;
  Event tesselEvent;
  float PowerReloadTime = 10;  // the gauge refills by 1/t, 2/t, 3/t ... in successive seconds

  void Fire();
};

}  // namespace rd
