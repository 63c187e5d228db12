/*
 * Plays one of the level's sounds for callers that hold no reference to the sound holder.
 */
#include "rescue/sound_control.h"

#include "platform/audio/sound_source.h"
#include "platform/core/scene.h"

namespace rd::rescue {

void SoundControl::describe(TypeBuilder<SoundControl>& t) {
  t.field("FruitSound", &SoundControl::FruitSound)
      .field("RagdollHitSound", &SoundControl::RagdollHitSound)
      .field("ShootSound", &SoundControl::ShootSound)
      .field("ObjectHitSound", &SoundControl::ObjectHitSound)
      .field("ExplosionSound", &SoundControl::ExplosionSound);
}

// The caller picks the source with a member pointer such as &SoundControl::ShootSound. The holder
// is looked up on each call, so nothing here goes stale when a level brings a new one.
void SoundControl::play(const Scene& scene, Ref<SoundSource> SoundControl::*source) {
  SoundControl* holder = scene.findObjectOfType<SoundControl>();
  if (!holder) return;
  if (SoundSource* s = (holder->*source).get()) s->play();
}

}  // namespace rd::rescue
