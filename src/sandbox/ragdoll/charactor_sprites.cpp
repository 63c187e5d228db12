/*
 * Registers one button's three image references and its caption reference under their field names.
 */
#include "sandbox/ragdoll/charactor_sprites.h"

namespace rd {

void CharactorSprites::describe(RecordBuilder<CharactorSprites>& r) {
  r.field("Head", &CharactorSprites::Head)
      .field("Chest", &CharactorSprites::Chest)
      .field("Hand", &CharactorSprites::Hand)
      .field("text", &CharactorSprites::text);
}

}  // namespace rd
