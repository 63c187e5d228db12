#pragma once
// The sandbox's crash sound: props and vehicles play it through here when they lose a part.
#include "platform/core/registry.h"

namespace rd {

class SoundSource;

class SoundControol : public Behaviour {
public:
  static void describe(TypeBuilder<SoundControol>& t);

  Ref<SoundSource> audioSource;  // on the same object, found on the first frame
  AssetPath CarCrash;            // the crash clip

  // Plays the crash sound once, over whatever is playing.
  void CarDamage();

  void start() override;
};

}  // namespace rd
