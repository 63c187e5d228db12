#pragma once
// The promoted game's icon button: shown, glowing, with the stored icon, once the cross-promotion
// file has been fetched in this run; it opens the promoted game's store page.
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {

class IconShow : public Behaviour {
public:
  static void describe(TypeBuilder<IconShow>& t);

  Ref<Object> IconBtn;  // the icon button (its image shows the icon)
  Ref<Object> Glow;     // a highlight behind it
  SpritePtr IconSprite; // the icon shown, made from the stored picture

  void start() override;
  void LoadIconURL();
};

}  // namespace rd
