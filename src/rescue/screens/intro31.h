#pragma once
// A full-screen intro picture: a press on it fades it out, and once faded it never shows again in
// this level.
#include "platform/core/registry.h"

namespace rd {
class UiImage;
}

namespace rd::rescue {

class Intro31 : public Behaviour {
public:
  static void describe(TypeBuilder<Intro31>& t);

  Ref<UiImage> FadeImage;
  bool fade = false;  // a press started the fade
  bool Once = false;  // faded out already
  float x = 1;        // opacity

  void onEnable() override;
  void update() override;
  void lateUpdate() override;
};

}  // namespace rd::rescue
