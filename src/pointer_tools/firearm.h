#pragma once
// What the pistol and the rifle share: a gun that fires only while a pointer holds it, one bullet
// per press of F, from its muzzle along the muzzle's right axis.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class Firearm : public Behaviour {
public:
  Ref<Object> bulletSpawnPoint;  // the muzzle: where bullets start, facing its right axis
  TemplateRef bulletMold;
  float bulletSpeed = 10;        // units per second
  float range = 100;             // kept for scene data; bullets fly until they hit or expire
  int hitLayers = -1;            // kept for scene data
  bool safetyOff = false;        // a pointer holds the gun: only then does it fire
  TemplateRef shotEffect;        // flash and bang copied to the muzzle with each shot; none: silent

  void update() override;
  void onPointerDown(const PointerEvent&) override { safetyOff = true; }
  void onPointerDrag(const PointerEvent&) override { safetyOff = true; }
  void onPointerUp(const PointerEvent&) override { safetyOff = false; }

protected:
  template <class T>
  static void describeFirearm(TypeBuilder<T>& t);
  // Before the bullet leaves (the rifle's muzzle flash).
  virtual void onFire() {}

private:
  void fire();
};

template <class T>
void Firearm::describeFirearm(TypeBuilder<T>& t) {
  t.field("bulletSpawnPoint", &Firearm::bulletSpawnPoint);
  t.field("bulletMold", &Firearm::bulletMold);
  t.field("bulletSpeed", &Firearm::bulletSpeed);
  t.field("range", &Firearm::range);
  t.field("hitLayers", &Firearm::hitLayers);
  t.field("safetyOff", &Firearm::safetyOff);
  t.field("shotEffect", &Firearm::shotEffect);
}

}  // namespace rd::pointer_tools
