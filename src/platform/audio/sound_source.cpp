/*
 * Connects a scene component to a SoundVoice. describe() exposes the voice's settings as
 * properties, while the clip is kept here as a path and becomes a loaded clip only when a play
 * starts. Starting a play needs an active, enabled component, and disabling it stops the main play
 * and the one-shots alike.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace rd {

void SoundSource::describe(TypeBuilder<SoundSource>& t) {
  t.property<AssetPath>("clip", &SoundSource::clip, &SoundSource::setClip);
  t.property<float>("volume", &SoundSource::volume, &SoundSource::setVolume);
  t.property<float>("pitch", &SoundSource::pitch, &SoundSource::setPitch);
  t.property<bool>("loop", &SoundSource::loop, &SoundSource::setLoop);
  t.property<bool>("mute", &SoundSource::mute, &SoundSource::setMute);
  t.property<int>("priority", &SoundSource::priority, &SoundSource::setPriority);
  t.field("playOnAwake", &SoundSource::playOnAwake);
  t.method("Play", &SoundSource::play);
  t.method("Stop", &SoundSource::stop);
}

void SoundSource::setClip(const AssetPath& clip) {
  // Setting the path it already has must not cut off the sound now playing.
  if (clip == clip_) return;
  clip_ = clip;
  voice_.setClip(nullptr);  // the new clip is looked up at the next play
}

void SoundSource::play() {
  if (!isActiveAndEnabled()) return;
  // If the load gives null, the old play still stops and nothing new starts.
  voice_.setClip(load(clip_));
  voice_.play();
}

void SoundSource::playOneShot(const AssetPath& clip, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  voice_.playOneShot(load(clip), volumeScale);
}

void SoundSource::onEnable() {
  if (playOnAwake) play();
}

void SoundSource::onDisable() { voice_.stop(); }

std::shared_ptr<const SoundClip> SoundSource::load(const AssetPath& path) const {
  // Asked for at each play and not stored, since the source may outlive the audio system.
  AudioSystem* audio = AudioSystem::current();
  if (!audio || path.empty()) return nullptr;
  const std::string& root = engine().assetsRoot();
  return audio->clip(root.empty() ? path.path : root + "/" + path.path);
}

}  // namespace rd
