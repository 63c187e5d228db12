/*
 * Spends hits on two layers in turn: f and the limb's own sprite first, then g and the first
 * child's sprite. The balance and the limb itself go at thresholds of these values.
 */
#include "sandbox/ragdoll/free_body_parts.h"

#include "game/balance.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace rd {

void FreeBodyParts::describe(TypeBuilder<FreeBodyParts>& t) {
  describeWornPart(t);
  t.field("IsFreeToPlay", &FreeBodyParts::IsFreeToPlay);
}

void FreeBodyParts::start() {
  if (takeSceneSettings()) IsFreeToPlay = true;
}

void FreeBodyParts::Damage() {
  if (f >= 0) {
    f = afterHit(f, h);
    showLayer(object().getComponent<SpriteRenderer>(), f);
    // Outside the sandbox a limb already stumbles once its skin is half gone.
    if (!IsFreeToPlay && f < 0.5f) loseBalance();
    // The hit that takes f below zero ends here, so g is first touched by the next one.
    return;
  }
  if (g < 0) return;
  g = afterHit(g, h);
  Object* inner = object().child(0);
  showLayer(inner ? inner->getComponent<SpriteRenderer>() : nullptr, g);
  if (g < 0.5f && IsFreeToPlay) loseBalance();
  if (g < 0) object().setActive(false);
}

void FreeBodyParts::loseBalance() {
  if (auto* balance = object().getComponent<Balance>()) balance->setEnabled(false);
}

}  // namespace rd
