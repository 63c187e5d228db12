/*
 * Keeps a sound's settings and the handles of its plays, and passes changes on to the current
 * pool. Settings are stored before the pool is asked for, so they hold without one and count at
 * the next play. Volume, mute and pitch reach the main play and the one-shots, loop reaches only
 * the main play, and priority is read when a play starts. Handles may go stale between calls,
 * because the pool ignores those that no longer match.
 */
#include "platform/audio/sound_voice.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_system.h"

namespace rd {
namespace {

// The pool of the current system; null when there is none or it is silent.
SourcePool* livePool() {
  AudioSystem* audio = AudioSystem::current();
  return audio ? audio->pool() : nullptr;
}

}  // namespace

SoundVoice::~SoundVoice() { stop(); }

SoundVoice::SoundVoice(SoundVoice&& other) noexcept { *this = std::move(other); }

SoundVoice& SoundVoice::operator=(SoundVoice&& other) noexcept {
  if (this == &other) return *this;
  // Ends this voice's own plays first; once their handles are overwritten, nothing here could stop
  // them.
  stop();
  clip_ = std::move(other.clip_);
  volume_ = other.volume_;
  pitch_ = other.pitch_;
  loop_ = other.loop_;
  mute_ = other.mute_;
  priority_ = other.priority_;
  // The other voice must give up its handles, or its destructor would stop the plays that moved
  // here.
  main_ = std::exchange(other.main_, {});
  oneShots_ = std::move(other.oneShots_);
  other.oneShots_.clear();
  return *this;
}

void SoundVoice::setClip(std::shared_ptr<const SoundClip> clip) {
  if (clip == clip_) return;
  if (SourcePool* pool = livePool()) pool->stop(main_);
  main_ = {};
  clip_ = std::move(clip);
}

void SoundVoice::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyGain();
}

// Muting only takes the gain to 0, so plays run on unheard and come back mid-sound when unmuted.
void SoundVoice::setMute(bool mute) {
  mute_ = mute;
  applyGain();
}

void SoundVoice::setPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, SourcePool::kMaxPitch);
  SourcePool* pool = livePool();
  if (!pool) return;
  pool->setPitch(main_, pitch_);
  for (const auto& shot : oneShots_) pool->setPitch(shot.handle, pitch_);
}

void SoundVoice::setLoop(bool loop) {
  loop_ = loop;
  if (SourcePool* pool = livePool()) pool->setLoop(main_, loop_);
}

void SoundVoice::setPriority(int priority) { priority_ = std::clamp(priority, 0, kLeastPriority); }

void SoundVoice::play() {
  SourcePool* pool = livePool();
  if (!pool) return;
  pool->stop(main_);
  main_ = pool->start({.clip = clip_, .gain = gain(1), .pitch = pitch_, .loop = loop_, .priority = priority_});
}

void SoundVoice::playOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale) {
  SourcePool* pool = livePool();
  if (!pool) return;
  // Dropping ended plays before each new one keeps the list from growing over a long run of
  // one-shots.
  forgetFinishedOneShots();
  volumeScale = std::max(volumeScale, 0.0f);
  VoiceHandle h = pool->start(
      {.clip = std::move(clip), .gain = gain(volumeScale), .pitch = pitch_, .loop = false, .priority = priority_});
  // The scale is kept so that applyGain() can work out the gain again: scale 0.5 at volume 0.8
  // plays at 0.4, and at 0.2 once the volume is 0.4. An empty handle is not kept.
  if (h) oneShots_.push_back({h, volumeScale});
}

void SoundVoice::stop() {
  if (SourcePool* pool = livePool()) {
    pool->stop(main_);
    for (const auto& shot : oneShots_) pool->stop(shot.handle);
  }
  main_ = {};
  oneShots_.clear();
}

bool SoundVoice::isPlaying() const {
  SourcePool* pool = livePool();
  if (!pool) return false;
  return pool->isPlaying(main_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(), [pool](const OneShot& s) { return pool->isPlaying(s.handle); });
}

void SoundVoice::applyGain() {
  SourcePool* pool = livePool();
  if (!pool) return;
  pool->setGain(main_, gain(1));
  for (const auto& shot : oneShots_) pool->setGain(shot.handle, gain(shot.volumeScale));
}

void SoundVoice::forgetFinishedOneShots() {
  SourcePool* pool = livePool();
  std::erase_if(oneShots_, [pool](const OneShot& s) { return !pool || !pool->isPlaying(s.handle); });
}

}  // namespace rd
