/*
 * Ties each body-part sprite and the caption to its key in the skin data; the keys must match the
 * data letter for letter.
 */
#include "shell/skin.h"

namespace rd {

void Skin::describe(RecordBuilder<Skin>& r) {
  r.field("Head", &Skin::Head)
      .field("Chest", &Skin::Chest)
      .field("Stomch", &Skin::Stomch)
      .field("Hips", &Skin::Hips)
      .field("Leg", &Skin::Leg)
      .field("Foot", &Skin::Foot)
      .field("Hand", &Skin::Hand)
      .field("Elbow", &Skin::Elbow)
      .field("Boat", &Skin::Boat)
      .field("Text", &Skin::Text);
}

}  // namespace rd
