/*
 * The trigger picks out stickman limbs and starts one grind routine for each contact. The routine
 * frees the limb and everything hinged below it, then moves the limb to the exit.
 */
#include "crash/hazards/jernova.h"

#include "crash/run/effect_manager.h"
#include "crash/stickman/body.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"

namespace rd::crash {

void Jernova::describe(TypeBuilder<Jernova>& t) { t.field("_exit", &Jernova::_exit); }

void Jernova::start() { _eManager = scene().findObjectOfType<EffectManager>(); }

void Jernova::onTriggerEnter(Collider2D& other) {
  Object& o = other.object();
  if (!o.compareTag("Enemy") || !o.getComponent<Body>()) return;
  startRoutine(grind(Ref<Object>(&o)));
}

// The limb's hinge and the joints below it are let go one frame after the contact, outside the
// physics callback.
Routine Jernova::grind(Ref<Object> limb) {
  co_await seconds(0);
  // The limb is held by reference and read again after the wait, because it may have been
  // destroyed in that frame.
  Object* o = limb.get();
  Object* exit = _exit.get();
  if (!o) co_return;
  if (auto* hinge = o->getComponent<HingeJoint2D>()) hinge->setEnabled(false);
  o->setActive(true);
  o->setParent(nullptr);
  // The hinges are gathered once, before the loop starts to take the tree apart.
  for (HingeJoint2D* hinge : o->getComponentsInChildren<HingeJoint2D>(true)) {
    hinge->setEnabled(false);
    hinge->object().setParent(nullptr);
  }
  // Without an exit the limb still comes apart, but it is not moved and no blood is spawned.
  if (!exit) co_return;
  o->setPosition(exit->position());
  if (EffectManager* fx = _eManager.get()) fx->spawnFor(fx->_blood, exit->position(), kBloodLifetime);
}

}  // namespace rd::crash
