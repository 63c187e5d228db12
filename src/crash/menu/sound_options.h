#pragma once
// The crash menu's sound switch: shows the on or off picture, sets the listener volume to 1 or 0,
// and keeps the choice in "sound" (0 on, 1 muted).
#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {
class UiImage;
}

namespace rd::crash {

class SoundOptions : public Behaviour {
public:
  static void describe(TypeBuilder<SoundOptions>& t);

  SpritePtr _spOn;   // picture while the sound is on (scene)
  SpritePtr _spOff;  // picture while muted (scene)
  int mute = 0;      // 0 on, 1 muted; the stored "sound" when present
  Ref<UiImage> img;  // the switch's image (scene; its own when empty)

  void ChangeSound();

  void start() override;

private:
  void apply();
};

}  // namespace rd::crash
