/*
 * The first oil contact spawns a fire parented to this object and latches burnt_.
 */
#include "crash/hazards/flammable.h"

#include "crash/run/effect_manager.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace rd::crash {

void Flammable::onTriggerEnter(Collider2D& other) {
  if (burnt_ || _fire.get() || !other.object().compareTag("Oil")) return;
  EffectManager* fx = scene().findObjectOfType<EffectManager>();
  if (!fx) return;
  // Set only once an effect manager is found, so a contact without one leaves the part able to
  // burn later.
  burnt_ = true;
  _fire = fx->spawnFor(fx->_vechicleFair, object().position(), kFireLifetime, &object());
  if (Object* fire = _fire.get()) fire->setLocalPosition(Vec3(0));
}

}  // namespace rd::crash
