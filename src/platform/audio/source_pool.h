#pragma once
// The fixed set of OpenAL sources that every sound plays on. A play takes a free source; when all are
// busy it takes the one playing the least important sound, or gives up if every sound matters more.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace rd {

// Names one play on one pooled source. It reads as stopped once the play ends or the source is
// taken for another sound; generations are unique for the whole process, so a handle kept past the
// audio system that made it is simply stale.
struct VoiceHandle {
  std::uint32_t slot = 0;
  std::uint64_t generation = 0;  // 0: nothing is playing
  explicit operator bool() const { return generation != 0; }
};

struct PlayRequest {
  std::shared_ptr<const SoundClip> clip;  // must have a buffer
  float gain = 1;                         // 0..1
  float pitch = 1;                        // 0..3; below kFrozenPitch the sound holds still
  bool loop = false;
  int priority = 128;                     // 0 most important .. 256 least
};

class SourcePool {
public:
  // Pitches this low hold the sound where it is (a paused game sets pitch from the time scale).
  static constexpr float kFrozenPitch = 0.01f;
  static constexpr float kMaxPitch = 3.0f;

  // Needs the audio system's context to be current; makes up to `size` sources.
  explicit SourcePool(int size);
  ~SourcePool();
  SourcePool(const SourcePool&) = delete;
  SourcePool& operator=(const SourcePool&) = delete;

  // Starts a sound; an empty handle when the clip has no buffer or every source plays something
  // more important.
  VoiceHandle start(PlayRequest request);
  bool isPlaying(VoiceHandle h) const;  // a pitch-frozen sound counts as playing
  void stop(VoiceHandle h);
  void setGain(VoiceHandle h, float gain);
  void setPitch(VoiceHandle h, float pitch);
  void setLoop(VoiceHandle h, bool loop);

  int size() const { return static_cast<int>(slots_.size()); }
  int busyCount() const;

private:
  struct Slot {
    std::uint32_t source = 0;
    std::uint64_t generation = 0;
    std::uint64_t startedAt = 0;
    int priority = 0;
    bool loop = false;
    bool frozen = false;
    std::shared_ptr<const SoundClip> clip;  // kept alive while the source may read it
  };

  bool busy(const Slot& s) const;
  Slot* find(VoiceHandle h);
  const Slot* find(VoiceHandle h) const;
  Slot* pickSlot(int priority);

  std::vector<Slot> slots_;
  std::uint64_t starts_ = 0;
};

}  // namespace rd
