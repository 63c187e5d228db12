#pragma once
// A sound source on a scene object: one clip (a WAV below assets/) with volume, pitch, loop, mute and
// priority, played from the start or as overlapping one-shots. With playOnAwake it starts whenever it
// is enabled on an active object, and it falls quiet when disabled or destroyed.
#include <memory>

#include "platform/audio/sound_voice.h"
#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace rd {

class SoundSource : public Component {
public:
  static void describe(TypeBuilder<SoundSource>& t);

  // "sounds/click.wav"; changing it stops the main play.
  void setClip(const AssetPath& clip);
  const AssetPath& clip() const { return clip_; }
  void setVolume(float volume) { voice_.setVolume(volume); }  // 0..1
  float volume() const { return voice_.volume(); }
  void setPitch(float pitch) { voice_.setPitch(pitch); }  // 0..3; near 0 holds the sound
  float pitch() const { return voice_.pitch(); }
  void setLoop(bool loop) { voice_.setLoop(loop); }
  bool loop() const { return voice_.loop(); }
  void setMute(bool mute) { voice_.setMute(mute); }
  bool mute() const { return voice_.mute(); }
  void setPriority(int priority) { voice_.setPriority(priority); }  // 0 most important .. 256 least
  int priority() const { return voice_.priority(); }

  bool playOnAwake = true;  // play whenever enabled

  // Plays the clip from the start; a disabled source or one on an inactive object stays quiet.
  void play();
  // Plays `clip` once at volume × volumeScale, over whatever this source plays already.
  void playOneShot(const AssetPath& clip, float volumeScale = 1);
  void stop() { voice_.stop(); }
  bool isPlaying() const { return voice_.isPlaying(); }

  void onEnable() override;
  void onDisable() override;

private:
  // The clip at `path` from the current audio system's cache; null when missing or broken.
  std::shared_ptr<const SoundClip> load(const AssetPath& path) const;

  AssetPath clip_;
  SoundVoice voice_;
};

}  // namespace rd
