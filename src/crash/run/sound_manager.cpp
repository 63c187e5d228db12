/*
 * Picks a random cry and plays it on the sound source the caller passes in, so each stickman can
 * be heard from its own source.
 */
#include "crash/run/sound_manager.h"

#include "platform/audio/sound_source.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace rd::crash {

void SoundManager::describe(TypeBuilder<SoundManager>& t) {
  t.field("_audioCry", &SoundManager::_audioCry).field("_boom", &SoundManager::_boom);
}

void SoundManager::PlayCry(SoundSource& source) {
  // Must come before the draw: an empty list has no valid index.
  if (_audioCry.empty()) {
    warn(*this, "no cry clips; the stickman stays silent");
    return;
  }
  source.setClip(_audioCry[Random::range(0, static_cast<int>(_audioCry.size()))]);
  source.play();
}

}  // namespace rd::crash
