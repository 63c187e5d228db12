#pragma once
// The tank's gun: "Boom" fires a shell once it has reloaded (1 s of game time); the fire button
// fills up as it reloads.
#include "platform/core/registry.h"

namespace rd {
class SoundSource;
class UiImage;
}  // namespace rd

namespace rd::crash {

class Panzer : public Behaviour {
public:
  static void describe(TypeBuilder<Panzer>& t);

  static constexpr float kFlashLifetime = 1.5f;  // seconds

  Ref<UiImage> _img_fire;
  float timer = 1;  // reload progress, 1 = ready
  Ref<SoundSource> _audio;

  // One frame of `dt` seconds; true when it fires.
  bool reload(float dt, bool firePressed);
  void Fire();

  void start() override;
  void update() override;
};

}  // namespace rd::crash
