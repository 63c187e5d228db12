/*
 * Chooses one entry of a clip list in start() and plays it through the sound source on the same
 * object; without a source or clips it logs which is lacking and stays silent.
 */
#include "sandbox/ragdoll/sond_fx.h"

#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace rd {

void SondFX::describe(TypeBuilder<SondFX>& t) { t.field("audioClips", &SondFX::audioClips); }

void SondFX::start() {
  auto* source = object().getComponent<SoundSource>();
  if (!source || audioClips.empty()) {
    logLine("SondFX: " + object().path() + (source ? " has no clips to pick from" : " has no SoundSource"));
    return;
  }
  // The index relies on an exclusive upper bound: three clips give 0, 1 or 2.
  source->setClip(audioClips[static_cast<size_t>(Random::range(0, static_cast<int>(audioClips.size())))]);
  source->play();
}

}  // namespace rd
