/*
 * Copies a skin's sprites onto a ragdoll's renderers, one assignment a part, all through one
 * helper that checks the renderer first.
 */
#include "game/dress.h"

#include "platform/render/sprite_renderer.h"

namespace rd {
namespace {

void wear(const Ref<SpriteRenderer>& part, const SpritePtr& sprite) {
  if (SpriteRenderer* r = part.get()) r->sprite = sprite;
}

}  // namespace

void dress(const Skin& skin, const SkinParts& parts) {
  wear(parts.Head, skin.Head);
  wear(parts.Chest, skin.Chest);
  wear(parts.Stomch, skin.Stomch);
  wear(parts.Hips, skin.Hips);
  // The lists for pairs hold pointers, since a braced list of Ref values would copy each handle.
  for (const Ref<SpriteRenderer>* leg : {&parts.Leg, &parts.Leg1}) wear(*leg, skin.Leg);
  for (const Ref<SpriteRenderer>* foot : {&parts.Foot, &parts.Foot1}) wear(*foot, skin.Foot);
  for (const Ref<SpriteRenderer>* hand : {&parts.Hand, &parts.Hand1}) wear(*hand, skin.Hand);
  for (const Ref<SpriteRenderer>* elbow : {&parts.Elbow, &parts.Elbow1}) wear(*elbow, skin.Elbow);
}

}  // namespace rd
