/*
 * Turns the block into another letter by changing its sprite and then its collider. A bad index or
 * a missing renderer is logged and leaves the block as it was.
 */
#include "sandbox/alfabit.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"

namespace rd {

void Alfabit::describe(TypeBuilder<Alfabit>& t) {
  t.field("AlfaBits", &Alfabit::AlfaBits).method("ChangeImage", &Alfabit::ChangeImage);
}

void Alfabit::ChangeImage(int i) {
  if (i < 0 || i >= static_cast<int>(AlfaBits.size())) {
    logLine("Alfabit: no letter " + std::to_string(i) + " (" + std::to_string(AlfaBits.size()) + " letters)");
    return;
  }
  auto* renderer = object().getComponent<SpriteRenderer>();
  if (!renderer) {
    logLine("Alfabit: " + object().path() + " has no SpriteRenderer");
    return;
  }
  // The sprite must be set before the new collider is added, because that collider traces whatever
  // sprite it finds.
  renderer->sprite = AlfaBits[i];
  PolygonCollider2D* old = nullptr;
  for (auto* c : object().getComponents<PolygonCollider2D>())
    if (c->enabled()) {
      old = c;
      break;
    }
  // The old collider is switched off but kept, so its material can still be copied below and the
  // next call passes over it in favour of the enabled one.
  if (old) old->setEnabled(false);
  // A polygon collider that wakes up without paths traces the sprite it finds.
  auto* traced = object().addComponent<PolygonCollider2D>();
  if (!old) return;
  // The block keeps its material.
  traced->setFriction(old->friction());
  traced->setBounciness(old->bounciness());
  traced->setDensity(old->density());
}

}  // namespace rd
