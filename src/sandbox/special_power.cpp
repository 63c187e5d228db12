/*
 * Fires a power in up to four ways, each behind its own switch and independent of the others.
 * Fire() activates Power first, then copies it, plays the animation and last invokes the event. A
 * missing Power or Animator is logged and skips only the steps that need it.
 */
#include "sandbox/special_power.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/animator.h"

namespace rd {

void SpecialPower::describe(TypeBuilder<SpecialPower>& t) {
  t.field("IsInstantiate", &SpecialPower::IsInstantiate)
      .field("IsAnimate", &SpecialPower::IsAnimate)
      .field("IsOn", &SpecialPower::IsOn)
      .field("IsEvent", &SpecialPower::IsEvent)
      .field("Power", &SpecialPower::Power)
      .field("AttackAnimtion", &SpecialPower::AttackAnimtion)
      .field("tesselEvent", &SpecialPower::tesselEvent)
      .field("PowerReloadTime", &SpecialPower::PowerReloadTime)
      .method("Fire", &SpecialPower::Fire);
}

void SpecialPower::Fire() {
  Object* power = Power.get();
  if ((IsOn || IsInstantiate) && !power) logLine("SpecialPower of " + object().path() + " has no Power");
  if (IsOn && power) power->setActive(true);
  // With IsOn also set, Power is already active when it is copied, and both the original and the
  // copy end up active.
  if (IsInstantiate && power) {
    // A copy of an inactive stored effect would stay hidden: the copy is the live effect.
    if (Object* copy = engine().instantiate(*power, Vec3(0.0f), Quat(1, 0, 0, 0))) copy->setActive(true);
  }
  if (IsAnimate) {
    if (auto* animator = object().getComponent<Animator>()) animator->play(AttackAnimtion, 0.0f);
    else logLine("SpecialPower of " + object().path() + " has no Animator");
  }
  // Listeners run last, so they find Power already activated and the animation already started.
  if (IsEvent) tesselEvent.invoke();
}

}  // namespace rd
