/*
 * Shares a fixed set of OpenAL sources among plays. start() picks a slot, sets up its source and
 * stamps the slot with a fresh generation, and the handle it returns pairs the slot's index with
 * that generation. Calls that take a handle go through find(), which rejects it once the slot has
 * been reused. OpenAL is asked for a source's state when it matters, so a sound that ends by
 * itself frees its slot without any clean-up.
 */
#include "platform/audio/source_pool.h"

#include <AL/al.h>

#include <algorithm>

#include "platform/core/log.h"

namespace rd {
namespace {

std::uint64_t nextGeneration() {
  static std::uint64_t counter = 0;
  // Counts from 1, since generation 0 marks an empty handle.
  return ++counter;
}

ALint sourceState(std::uint32_t source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

SourcePool::SourcePool(int size) {
  for (int i = 0; i < size; ++i) {
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
      logLine("Audio: the device gave " + std::to_string(i) + " of " + std::to_string(size) + " sources");
      break;
    }
    // Every sound is heard as is: no position, no distance fall-off.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    slots_.emplace_back().source = id;
  }
}

SourcePool::~SourcePool() {
  for (auto& s : slots_) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteSources(1, &s.source);
  }
}

bool SourcePool::busy(const Slot& s) const {
  if (!s.clip) return false;
  // A frozen source is paused or not yet started, so OpenAL does not report it as playing; the
  // flag keeps its slot from being taken as free.
  return s.frozen || sourceState(s.source) == AL_PLAYING;
}

SourcePool::Slot* SourcePool::find(VoiceHandle h) {
  if (!h || h.slot >= slots_.size()) return nullptr;
  Slot& s = slots_[h.slot];
  return s.generation == h.generation ? &s : nullptr;
}

const SourcePool::Slot* SourcePool::find(VoiceHandle h) const {
  return const_cast<SourcePool*>(this)->find(h);
}

// A free slot, else the least important busy one if it is not more important than the request.
// Among equals the oldest one-shot goes first; a loop of equal rank is kept, since it would never
// come back on its own.
SourcePool::Slot* SourcePool::pickSlot(int priority) {
  Slot* victim = nullptr;
  for (auto& s : slots_) {
    if (!busy(s)) return &s;
    // Lower numbers matter more. For a request at 128, a busy slot at 64 is passed over, one at
    // 200 may be taken, and one at 128 only if it does not loop.
    if (s.priority < priority || (s.priority == priority && s.loop)) continue;
    // Of candidates at 200, 256 and 256, started first, fifth and third, the last one is chosen.
    bool better = !victim || s.priority > victim->priority ||
                  (s.priority == victim->priority && s.startedAt < victim->startedAt);
    if (better) victim = &s;
  }
  return victim;
}

VoiceHandle SourcePool::start(PlayRequest request) {
  if (!request.clip || request.clip->buffer() == 0) return {};
  Slot* slot = pickSlot(request.priority);
  if (!slot) return {};

  // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped first.
  alSourceStop(slot->source);
  alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(request.clip->buffer()));
  alSourcei(slot->source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
  alSourcef(slot->source, AL_GAIN, std::clamp(request.gain, 0.0f, 1.0f));
  // The slot's old clip is let go only now, when its buffer is off the source.
  slot->clip = std::move(request.clip);
  slot->generation = nextGeneration();
  slot->startedAt = ++starts_;
  slot->priority = request.priority;
  slot->loop = request.loop;
  // A frozen start waits unplayed; the first usable pitch starts it from the beginning.
  slot->frozen = request.pitch < kFrozenPitch;
  // OpenAL needs a pitch above 0, so a request of 0 is set as 0.01; one of 5 is set as 3.
  alSourcef(slot->source, AL_PITCH, std::clamp(request.pitch, kFrozenPitch, kMaxPitch));
  if (!slot->frozen) alSourcePlay(slot->source);
  return VoiceHandle{static_cast<std::uint32_t>(slot - slots_.data()), slot->generation};
}

bool SourcePool::isPlaying(VoiceHandle h) const {
  const Slot* s = find(h);
  return s && busy(*s);
}

void SourcePool::stop(VoiceHandle h) {
  Slot* s = find(h);
  if (!s) return;
  alSourceStop(s->source);
  // A stopped source still holds its buffer, so it is detached before the clip is released, which
  // may delete that buffer.
  alSourcei(s->source, AL_BUFFER, 0);
  s->clip.reset();
  s->frozen = false;
}

void SourcePool::setGain(VoiceHandle h, float gain) {
  if (Slot* s = find(h)) alSourcef(s->source, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void SourcePool::setPitch(VoiceHandle h, float pitch) {
  Slot* s = find(h);
  // After stop() the generation still matches but the clip is gone, so there is nothing to freeze
  // or resume.
  if (!s || !s->clip) return;
  if (pitch < kFrozenPitch) {
    // A sound that has ended must not be frozen: it would count as busy and play again when the
    // pitch rises.
    if (!s->frozen && sourceState(s->source) == AL_PLAYING) {
      alSourcePause(s->source);
      s->frozen = true;
    }
    return;
  }
  alSourcef(s->source, AL_PITCH, std::min(pitch, kMaxPitch));
  if (s->frozen) {
    alSourcePlay(s->source);  // resumes where the pause left it
    s->frozen = false;
  }
}

void SourcePool::setLoop(VoiceHandle h, bool loop) {
  Slot* s = find(h);
  if (!s) return;
  alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  s->loop = loop;
}

int SourcePool::busyCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [this](const Slot& s) { return busy(s); }));
}

}  // namespace rd
