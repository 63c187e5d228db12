/*
 * Picks one entry of the shared ItemContainer at start, shows its picture and keeps its link for
 * the button. The picture and the link are matched by index. When there is nothing usable to show,
 * hideAll takes away both the image and the button.
 */
#include "shell/more_games_link.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/services/links.h"
#include "platform/ui/ui_image.h"
#include "shell/picture_sprite.h"

namespace rd {

void MoreGamesLink::describe(TypeBuilder<MoreGamesLink>& t) {
  t.field("MoreImage", &MoreGamesLink::MoreImage)
      .field("MoreButton", &MoreGamesLink::MoreButton)
      .field("MoreLink", &MoreGamesLink::MoreLink);
  t.method("MoreGameBtn", &MoreGamesLink::MoreGameBtn);
}

void MoreGamesLink::hideAll(const std::string& why) {
  warn(*this, why + "; the panel hides");
  if (UiImage* image = MoreImage.get()) hide(&image->object());
  hide(MoreButton);
}

void MoreGamesLink::start() {
  itemContainer = ItemContainer::Instance;
  ItemContainer* container = itemContainer.get();
  // A missing container and a missing picture list both count as zero pictures, so one check
  // covers them and no index is drawn from an empty list.
  const int pictures = container && container->MoreImages ? static_cast<int>(container->MoreImages->size()) : 0;
  if (pictures == 0) return hideAll("no more-games pictures in the run");
  const int index = Random::range(0, pictures);
  const Picture& picture = (*container->MoreImages)[static_cast<std::size_t>(index)];
  // There is no second draw: with 5 pictures and 3 links, drawing index 4 hides the panel even
  // though others could be shown.
  if (picture.placeholder || static_cast<std::size_t>(index) >= container->MyLinks.size())
    return hideAll("more-games picture " + std::to_string(index) + " is missing");
  if (UiImage* image = MoreImage.get()) image->sprite = spriteOf(picture, "more games " + std::to_string(index));
  MoreLink = container->MyLinks[static_cast<std::size_t>(index)]["link"];
}

void MoreGamesLink::MoreGameBtn() {
  // MoreLink is set only at the end of a successful start, and hideAll does not clear it, so a
  // link authored in the scene would still open.
  if (MoreLink.empty()) return warn(*this, "no game chosen; nothing to open");
  openLink(MoreLink);
}

}  // namespace rd
