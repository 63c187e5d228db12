/*
 * Turns each contact with an object tagged "Enemy" into one step down of f, then of g, and hands
 * the new value to the subclass to show.
 */
#include "runner/part_damage.h"

#include "platform/core/scene.h"
#include "platform/core/behaviour_kit.h"
#include "platform/physics/collision.h"
#include "runner/new_playground.h"

namespace rd::runner {

namespace {
constexpr float kBloodSeconds = 1.5f;  // a splash leaves the scene once its drops have fallen
}  // namespace

void PartDamage::start() { newPlayground = scene().findObjectOfType<NewPlayground>(); }

void PartDamage::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag("Enemy")) return;
  // The splash is optional; without a holder or a template the hit still counts, once, however
  // many contact points it has.
  if (NewPlayground* holder = newPlayground.get(); holder && !holder->Blood.empty())
    for (const ContactPoint2D& p : collision.contacts)
      if (Object* splash = spawn(*this, holder->Blood, {p.point.x, p.point.y, 0}))
        scene().destroy(splash, kBloodSeconds);
  takeHit();
}

void PartDamage::takeHit() {
  // The fifth hit brings f to about 0, which still passes, so the sixth takes it to about -0.2 and
  // the seventh starts on g.
  if (f >= 0) {
    f -= kStep;
    setOuterOpacity(f);
    return;
  }
  if (g < 0) return;
  g -= kStep;
  setInnerOpacity(g);
  innerFaded();
}

}  // namespace rd::runner
