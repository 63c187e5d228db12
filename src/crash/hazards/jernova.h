#pragma once
// Millstones: a stickman's limb that falls into their trigger comes off its hinge, is broken apart
// at every joint below it and drops out at the exit with a spray of blood.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class Object;
}  // namespace rd

namespace rd::crash {

class EffectManager;

class Jernova : public Behaviour {
public:
  static void describe(TypeBuilder<Jernova>& t);

  static constexpr float kBloodLifetime = 1.5f;  // seconds

  Ref<Object> _exit;  // where the ground limbs come out
  Ref<EffectManager> _eManager;

  void start() override;
  void onTriggerEnter(Collider2D& other) override;

private:
  Routine grind(Ref<Object> limb);
};

}  // namespace rd::crash
