#pragma once
// One character button's pictures and caption, filled from a skin by CharactorSelection.
#include "platform/core/codec.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace rd {

struct CharactorSprites {
  Ref<UiImage> Head, Chest, Hand;
  Ref<UiText> text;

  static void describe(RecordBuilder<CharactorSprites>& r);
};

}  // namespace rd
