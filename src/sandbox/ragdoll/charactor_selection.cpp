/*
 * Fills a row of character buttons from the skin carrier's enemy table. On the first frame start
 * finds the carrier, shows as many buttons as there are skins up to the limit, and hands that
 * count to ChangeSprites, which sets pictures and captions by index. Skin k, button k and record k
 * belong together, so the lists must keep the same order.
 */
#include "sandbox/ragdoll/charactor_selection.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "shell/item_change.h"
#include "shell/localization_manager.h"

namespace rd {

namespace {
void showPicture(const Ref<UiImage>& image, const SpritePtr& sprite) {
  if (UiImage* i = image.get()) i->sprite = sprite;
}
}  // namespace

void CharactorSelection::describe(TypeBuilder<CharactorSelection>& t) {
  t.field("charactorSprites", &CharactorSelection::charactorSprites)
      .field("CharactorBtn", &CharactorSelection::CharactorBtn)
      .field("itemChange", &CharactorSelection::itemChange)
      .method("ChangeSprites", &CharactorSelection::ChangeSprites);
}

void CharactorSelection::start() {
  itemChange = ItemChange::Instance.get();
  if (!itemChange) return;
  const int skins = std::min(static_cast<int>(itemChange->EnemySkins.size()), kMaxButtons);
  // With 3 skins and 5 buttons, buttons 0 to 2 are shown and 3 and 4 are hidden.
  for (size_t k = 0; k < CharactorBtn.size(); ++k)
    if (Object* button = CharactorBtn[k].get()) button->setActive(static_cast<int>(k) < skins);
  ChangeSprites(skins);
}

void CharactorSelection::ChangeSprites(int SkinsLength) {
  ItemChange* carrier = itemChange.get();
  if (!carrier) return;
  // The smallest of the three counts keeps both indexes below in range: asked for 5 with 5 skins
  // but 4 records, n is 4 and one line is logged.
  const int n = std::min({SkinsLength, static_cast<int>(carrier->EnemySkins.size()),
                          static_cast<int>(charactorSprites.size())});
  if (n < SkinsLength)
    logLine("CharactorSelection: only " + std::to_string(n) + " of " + std::to_string(SkinsLength) +
            " character buttons can be filled");
  for (int k = 0; k < n; ++k) {
    const Skin& skin = carrier->EnemySkins[static_cast<size_t>(k)];
    const CharactorSprites& button = charactorSprites[static_cast<size_t>(k)];
    showPicture(button.Head, skin.Head);
    showPicture(button.Chest, skin.Chest);
    showPicture(button.Hand, skin.Hand);
    if (UiText* label = button.text.get()) label->text = LocalizationManager::wordOr("sandbox.skin." + skin.Text, skin.Text);
  }
}

}  // namespace rd
