/*
 * Finds the enemy behind a body part, loosens parts and spawns effects that remove themselves.
 */
#include "rescue/hits.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"
#include "rescue/enemy_script.h"

namespace rd::rescue {

EnemyScript* enemyTwoUp(const Object& part) {
  Object* ragdoll = part.parent();
  Object* enemy = ragdoll ? ragdoll->parent() : nullptr;
  return enemy ? enemy->getComponent<EnemyScript>() : nullptr;
}

EnemyScript* enemyAbove(const Object& o) { return o.getComponentInParent<EnemyScript>(); }

void detachPart(Object& part) {
  // Hinges are disabled, not destroyed, and only those on this part; a hinge that sits on a
  // neighbour keeps its state.
  for (HingeJoint2D* hinge : part.getComponents<HingeJoint2D>()) hinge->setEnabled(false);
}

void spawnEffect(const Component& who, const TemplateRef& effect, Vec2 at) {
  if (effect.empty()) return;
  if (Object* splash = spawn(who, effect, Vec3(at, 0))) who.scene().destroy(splash, kEffectSeconds);
}

}  // namespace rd::rescue
