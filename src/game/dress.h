#pragma once
// Dressing a ragdoll in a skin: each body part's sprite renderer shows the skin's sprite for it.
#include "platform/core/handle.h"
#include "shell/skin.h"

namespace rd {

class SpriteRenderer;

// The renderers a skin dresses. A part left empty (or gone) is skipped; the second limb of a pair
// wears the same sprite as the first.
struct SkinParts {
  Ref<SpriteRenderer> Head, Chest, Stomch, Hips;
  Ref<SpriteRenderer> Leg, Leg1, Foot, Foot1, Hand, Hand1, Elbow, Elbow1;
};

void dress(const Skin& skin, const SkinParts& parts);

}  // namespace rd
