/*
 * Steps an index through a list of sprites, puts the chosen one on an image if there is one, and
 * loads a scene by its name.
 */
#include "shell/short_promo.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_image.h"

namespace rd {

void ShortPromo::describe(TypeBuilder<ShortPromo>& t) {
  t.field("Promo", &ShortPromo::Promo)
      .field("PromoImage", &ShortPromo::PromoImage)
      .field("SceneNameToLoad", &ShortPromo::SceneNameToLoad)
      .field("NowPromo", &ShortPromo::NowPromo);
  t.method("ImageChange", &ShortPromo::ImageChange).method("PlayNow", &ShortPromo::PlayNow);
}

void ShortPromo::ImageChange() {
  if (Promo.empty()) return warn(*this, "no promo pictures");
  const int last = static_cast<int>(Promo.size()) - 1;
  // The last index and a value outside the list both lead to 0: with three pictures, 2, 7 and -1
  // are all followed by 0.
  NowPromo = NowPromo >= 0 && NowPromo < last ? NowPromo + 1 : 0;
  if (UiImage* image = PromoImage.get()) image->sprite = Promo[static_cast<std::size_t>(NowPromo)];
}

void ShortPromo::PlayNow() { engine().loadScene(SceneNameToLoad); }

}  // namespace rd
