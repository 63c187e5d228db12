#pragma once
// The effect holder of a crash scene: the templates of blood, dust, smoke, fire, muzzle flash,
// explosion and the tank's shell that stickmen, vehicles and hazards spawn.
#include "platform/core/registry.h"

namespace rd::crash {

class EffectManager : public Behaviour {
public:
  static void describe(TypeBuilder<EffectManager>& t);

  TemplateRef _blood, _dust, _smoke, _stickFire, _vechicleFair, _hitFire, _explosion, _bullet;
  float _setBlood = 0;  // the run's blood setting when the holder started; spawning ignores it
  TemplateRef _tmpBlood;

  // A copy of `effect` at `where`, removed after `lifetime` seconds; nullptr when it is empty.
  Object* spawnFor(const TemplateRef& effect, Vec3 where, float lifetime, Object* parent = nullptr);

  void start() override;
};

}  // namespace rd::crash
