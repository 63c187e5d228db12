/*
 * Decides once, in start, whether the promoted game's button appears, and opens the store link
 * when LoadIconURL is called. An icon stored after start has run is not picked up until another
 * IconShow starts.
 */
#include "shell/icon_show.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/services/links.h"
#include "platform/services/promo_service.h"
#include "platform/ui/ui_image.h"
#include "shell/item_change.h"
#include "shell/picture_sprite.h"

namespace rd {

void IconShow::describe(TypeBuilder<IconShow>& t) {
  t.field("IconBtn", &IconShow::IconBtn).field("Glow", &IconShow::Glow);
  t.method("LoadIconURL", &IconShow::LoadIconURL);
}

void IconShow::start() {
  // Hidden first, so that each early return below leaves the button and its glow off the screen.
  hide(IconBtn);
  hide(Glow);
  const ItemChange* carrier = ItemChange::Instance.get();
  if (!carrier || !carrier->NewGameIconLoad) return;
  const auto& icon = promoService().icon();
  if (!icon) return warn(*this, "no icon of the promoted game is stored; the button stays hidden");
  // Reached only with a stored icon, so a promotion that cannot be displayed is not announced to
  // the service.
  promoService().showPromotion();
  IconSprite = spriteOf(*icon, "promo icon");
  if (Object* button = IconBtn.get())
    if (UiImage* image = button->getComponent<UiImage>()) image->sprite = IconSprite;
  show(IconBtn);
  show(Glow);
}

void IconShow::LoadIconURL() {
  const std::string& link = promoService().storeLink();
  if (link.empty()) return warn(*this, "no store link of the promoted game is stored");
  openLink(link);
}

}  // namespace rd
