#pragma once
// The sound layer of the engine: it owns the audio system for as long as the engine runs. Sound
// sources find it as AudioSystem::current(); they may outlive it (they fall silent).
#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/core/module.h"

namespace rd {

class AudioModule : public Module {
public:
  // Opens the default device, or runs silent when `silent` is set (headless runs).
  explicit AudioModule(bool silent)
      : audio_(silent ? AudioSystem::openSilent() : AudioSystem::openDevice()) {}

  AudioSystem& audio() { return *audio_; }

private:
  std::unique_ptr<AudioSystem> audio_;
};

}  // namespace rd
