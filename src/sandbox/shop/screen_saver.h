#pragma once
// A looping slideshow on an image widget: each picture fades in and stays for two seconds of game
// time, then the next one takes its place.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"
#include "platform/ui/ui_image.h"

namespace rd {

class ScreenSaver : public Behaviour {
public:
  static void describe(TypeBuilder<ScreenSaver>& t);

  Ref<UiImage> image;                // the image on the same object, found on the first frame
  std::vector<SpritePtr> ImagesShow; // the pictures, in showing order
  int f = 0;                         // the next picture's index
  float progress = 0;                // 0 to 1 over one picture's turn

  static constexpr float kProgressPerSecond = 0.5f;

  void start() override;
  void update() override;

  // Shows picture i, fading it in, for the 1 / kProgressPerSecond seconds of its turn.
  Routine FadeIn(int i);

private:
  RoutineId fading_ = 0;
  bool warned_ = false;
};

}  // namespace rd
