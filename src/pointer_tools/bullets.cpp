#include "pointer_tools/bullets.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collision.h"

namespace rd::pointer_tools {

void Bullets::describe(TypeBuilder<Bullets>& t) {
  t.field("life", &Bullets::life);
  t.field("hitEffect", &Bullets::hitEffect);
}

bool Bullets::removable(const Object& hit) { return hit.compareTag("Prop") || hit.compareTag("Player"); }

void Bullets::awake() { scene().destroy(&object(), life); }

void Bullets::onCollisionEnter(const Collision2D& collision) {
  if (object().destroying()) return;
  if (!hitEffect.empty()) {
    const Vec2 at = collision.contacts.empty() ? object().position2D() : collision.contacts.front().point;
    spawn(*this, hitEffect, {at.x, at.y, 0});
  }
  // Both go at the end of the frame, after every contact of this step has been told.
  if (collision.object && removable(*collision.object)) scene().destroy(collision.object);
  scene().destroy(&object());
}

}  // namespace rd::pointer_tools
