#pragma once
// A picture gallery of another game of ours: a button or a timer steps through the pictures, and
// the play button loads the scene of that game.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {

class UiImage;

class ShortPromo : public Behaviour {
public:
  static void describe(TypeBuilder<ShortPromo>& t);

  std::vector<SpritePtr> Promo;  // the pictures
  Ref<UiImage> PromoImage;       // shows the picture at NowPromo
  std::string SceneNameToLoad;
  int NowPromo = 0;              // index of the picture shown

  void ImageChange();
  void PlayNow();
};

}  // namespace rd
