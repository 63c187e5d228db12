/*
 * Holds the effect templates for other behaviours and makes timed copies of them on request. At
 * the start it also takes the blood setting from the run manager, if the scene has one, and keeps
 * a second reference to the blood template.
 */
#include "crash/run/effect_manager.h"

#include "crash/run/i_game_manager.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace rd::crash {

void EffectManager::describe(TypeBuilder<EffectManager>& t) {
  t.field("_blood", &EffectManager::_blood)
      .field("_dust", &EffectManager::_dust)
      .field("_smoke", &EffectManager::_smoke)
      .field("_stickFire", &EffectManager::_stickFire)
      .field("_vechicleFair", &EffectManager::_vechicleFair)
      .field("_hitFire", &EffectManager::_hitFire)
      .field("_explosion", &EffectManager::_explosion)
      .field("_bullet", &EffectManager::_bullet);
}

void EffectManager::start() {
  if (IGameManager* m = scene().findObjectOfType<IGameManager>()) _setBlood = m->_blood;
  _tmpBlood = _blood;
}

// A lifetime of 0 or less schedules no removal, so the copy stays until something else destroys
// it. Callers must accept nullptr, since an effect left empty in the scene is allowed.
Object* EffectManager::spawnFor(const TemplateRef& effect, Vec3 where, float lifetime, Object* parent) {
  if (effect.empty()) return nullptr;
  Object* o = spawn(*this, effect, where, parent);
  if (o && lifetime > 0) scene().destroy(o, lifetime);
  return o;
}

}  // namespace rd::crash
