/*
 * Shows the opacities that PartDamage counts down on the limb's own picture and its first child's,
 * and switches the limb off once the inner value is below zero.
 */
#include "runner/body_parts.h"

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace rd::runner {

void BodyParts::setOuterOpacity(float opacity) {
  if (auto* sprite = object().getComponent<SpriteRenderer>()) sprite->color = {1, 1, 1, opacity};
}

void BodyParts::setInnerOpacity(float opacity) {
  Object* inner = object().child(0);
  if (auto* sprite = inner ? inner->getComponent<SpriteRenderer>() : nullptr) sprite->color.a = opacity;
}

void BodyParts::innerFaded() {
  if (g < 0) object().setActive(false);
}

}  // namespace rd::runner
