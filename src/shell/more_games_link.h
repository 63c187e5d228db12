#pragma once
// A more-games panel: shows one game of the feed, picked at random, with a button that opens its
// store page. With no feed in the run, or a picture that failed, the picture and the button hide.
#include <string>

#include "platform/core/registry.h"
#include "shell/item_container.h"

namespace rd {

class UiImage;

class MoreGamesLink : public Behaviour {
public:
  static void describe(TypeBuilder<MoreGamesLink>& t);

  Ref<UiImage> MoreImage;   // shows the game's picture
  Ref<Object> MoreButton;   // opens MoreLink
  std::string MoreLink;     // the chosen game's store link
  Ref<ItemContainer> itemContainer;

  void start() override;
  void MoreGameBtn();

private:
  void hideAll(const std::string& why);
};

}  // namespace rd
