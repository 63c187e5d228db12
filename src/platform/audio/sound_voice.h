#pragma once
// A sound source as the game's behaviours use it: one clip with volume, pitch, loop, mute and
// priority, played from the start by play(), plus one-shot plays of any clip that overlap each other
// and the main play. It plays through the current audio system; with none, or a silent one, every
// call is a harmless no-op and isPlaying() is false.
#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/audio/source_pool.h"

namespace rd {

class SoundVoice {
public:
  static constexpr int kDefaultPriority = 128;
  static constexpr int kLeastPriority = 256;

  SoundVoice() = default;
  ~SoundVoice();  // a destroyed source falls quiet
  SoundVoice(SoundVoice&& other) noexcept;
  SoundVoice& operator=(SoundVoice&& other) noexcept;
  SoundVoice(const SoundVoice&) = delete;
  SoundVoice& operator=(const SoundVoice&) = delete;

  // Changing the clip stops the main play (one-shots go on).
  void setClip(std::shared_ptr<const SoundClip> clip);
  const std::shared_ptr<const SoundClip>& clip() const { return clip_; }

  void setVolume(float volume);  // 0..1, clamped; scales one-shots too
  float volume() const { return volume_; }
  // 0..3, clamped; applies to one-shots too. Near 0 the sound holds still until the pitch rises.
  void setPitch(float pitch);
  float pitch() const { return pitch_; }
  void setLoop(bool loop);  // the main play only
  bool loop() const { return loop_; }
  void setMute(bool mute);
  bool mute() const { return mute_; }
  // 0 most important .. 256 least (clamped); when every device source is busy, a new sound takes
  // the source of the least important one. Read at each play.
  void setPriority(int priority);
  int priority() const { return priority_; }

  // Plays the clip from the start (restarting it if it is playing).
  void play();
  // Plays `clip` once at volume × volumeScale, overlapping whatever this source plays already.
  void playOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale = 1);
  // Stops the main play and every one-shot.
  void stop();
  // True while the main play or any one-shot is sounding.
  bool isPlaying() const;

private:
  struct OneShot {
    VoiceHandle handle;
    float volumeScale = 1;
  };

  float gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void applyGain();
  void forgetFinishedOneShots();

  std::shared_ptr<const SoundClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  int priority_ = kDefaultPriority;
  VoiceHandle main_;
  std::vector<OneShot> oneShots_;
};

}  // namespace rd
