#pragma once
// The game's sound output: the OpenAL device and context, the pool of sources, the clip cache and the
// listener volume. One system is current at a time; sound sources play through it. Without a device
// the system runs silent: clips still load (their lengths are known) and every play is a no-op.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/audio/source_pool.h"

struct ALCdevice_struct;
struct ALCcontext_struct;
typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace rd {

class AudioSystem {
public:
  static constexpr int kSourceCount = 32;

  // The default output device; without one the game runs silent (one log line).
  static std::unique_ptr<AudioSystem> openDevice();
  // Silent on purpose, for headless runs (one log line).
  static std::unique_ptr<AudioSystem> openSilent();
  // An offline device for tests: nothing reaches the speakers and render() mixes on demand, mono.
  // Silent (one log line) when OpenAL has no loopback support.
  static std::unique_ptr<AudioSystem> openLoopback(int sampleRate = 44100, int sourceCount = kSourceCount);

  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The system opened last and still alive; null when there is none (sounds are then no-ops too).
  static AudioSystem* current();

  bool silent() const { return !pool_; }
  // Null when silent.
  SourcePool* pool() { return pool_.get(); }

  // The global gain over every sound, 0..1 (clamped). Kept while silent.
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  // Loads a 16-bit PCM WAV once per path (read through SDL, so packaged assets work too). A missing or
  // broken file logs one line the first time and gives null on every call.
  std::shared_ptr<const SoundClip> clip(const std::string& path);
  // Decodes a WAV image held in memory; not cached. `name` is used in messages.
  std::shared_ptr<const SoundClip> clipFromMemory(std::span<const std::uint8_t> bytes, const std::string& name);

  // Loopback only: mixes the next `frames` samples (mono, -1..1). Empty for other systems.
  std::vector<float> render(int frames);
  int loopbackRate() const { return loopbackRate_; }

private:
  AudioSystem(ALCdevice* device, ALCcontext* context, int sourceCount, int loopbackRate);
  std::shared_ptr<SoundClip> decode(std::span<const std::uint8_t> bytes, const std::string& name);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unique_ptr<SourcePool> pool_;
  int loopbackRate_ = 0;  // 0 unless this is a loopback system
  float listenerVolume_ = 1;
  std::map<std::string, std::shared_ptr<SoundClip>> cache_;  // null entries remember broken files
  std::vector<std::weak_ptr<SoundClip>> uploaded_;           // every clip holding a device buffer
};

}  // namespace rd
