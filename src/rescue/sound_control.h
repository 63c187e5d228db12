#pragma once
// The level's sound holder: five sources that the weapons and the screen play by name. One holder
// per level, created fresh by the level manager.
#include "platform/core/registry.h"

namespace rd {
class SoundSource;
}

namespace rd::rescue {

class SoundControl : public Behaviour {
public:
  static void describe(TypeBuilder<SoundControl>& t);

  Ref<SoundSource> FruitSound, RagdollHitSound, ShootSound, ObjectHitSound, ExplosionSound;

  // Plays `source` of the scene's holder; nothing when the scene has none or the source is empty.
  static void play(const Scene& scene, Ref<SoundSource> SoundControl::*source);
};

}  // namespace rd::rescue
