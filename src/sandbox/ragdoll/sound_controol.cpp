/*
 * Offers one call, CarDamage, that plays a crash clip through a sound source, which start() looks
 * up unless one is already set.
 */
#include "sandbox/ragdoll/sound_controol.h"

#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace rd {

void SoundControol::describe(TypeBuilder<SoundControol>& t) {
  t.field("audioSource", &SoundControol::audioSource)
      .field("CarCrash", &SoundControol::CarCrash)
      .method("CarDamage", &SoundControol::CarDamage);
}

void SoundControol::start() {
  if (!audioSource) audioSource = object().getComponent<SoundSource>();
  if (!audioSource) logLine("SoundControol: " + object().path() + " has no SoundSource; crashes stay silent");
}

void SoundControol::CarDamage() {
  // A lacking source was logged once by start(), so a crash without source or clip just passes
  // silently.
  if (SoundSource* source = audioSource.get(); source && !CarCrash.empty()) source->playOneShot(CarCrash);
}

}  // namespace rd
