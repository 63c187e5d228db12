/*
 * Opens an OpenAL device for playback or loopback, or falls back to a system without one, and
 * turns WAV bytes into clips for it. The open functions hand their device and context to one
 * private constructor, which makes the source pool; a missing pool is what silent() reports. Clips
 * are made in decode(), which also keeps weak references to the uploaded ones, so that the
 * destructor can free their buffers before the device closes.
 */
#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace rd {
namespace {

AudioSystem* g_current = nullptr;

// Looks up an extension function at run time; Fn must match its real signature, because the cast
// checks nothing.
template <typename Fn>
Fn alcFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

}  // namespace

AudioSystem::AudioSystem(ALCdevice* device, ALCcontext* context, int sourceCount, int loopbackRate)
    : device_(device), context_(context), loopbackRate_(loopbackRate) {
  // The newest system becomes the current one even when it is silent.
  g_current = this;
  if (!context_) return;
  // Must come before the pool is made, since OpenAL calls act on the current context.
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);  // a 2D game: every sound is heard at its own volume
  pool_ = std::make_unique<SourcePool>(sourceCount);
}

AudioSystem::~AudioSystem() {
  if (context_) {
    // Another system may have made its own context current since, and the calls below must reach
    // this one's sources and buffers.
    alcMakeContextCurrent(context_);
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    pool_.reset();
    // Clips may outlive the device in someone's hands; they lose their buffers now, while it is open.
    for (auto& weak : uploaded_)
      if (auto clip = weak.lock()) clip->releaseBuffer();
    // A context has to be released as current before it can be destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  // A system opened later may have taken this place already, and then it stays current.
  if (g_current == this) g_current = nullptr;
}

std::unique_ptr<AudioSystem> AudioSystem::openDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    logLine("Audio: no device, running silent");
    return std::unique_ptr<AudioSystem>(new AudioSystem(nullptr, nullptr, 0, 0));
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    logLine("Audio: the device would not start (ALC error " + std::to_string(alcGetError(device)) +
            "), running silent");
    alcCloseDevice(device);
    return std::unique_ptr<AudioSystem>(new AudioSystem(nullptr, nullptr, 0, 0));
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(device, context, kSourceCount, 0));
}

std::unique_ptr<AudioSystem> AudioSystem::openSilent() {
  logLine("Audio: headless, running silent");
  return std::unique_ptr<AudioSystem>(new AudioSystem(nullptr, nullptr, 0, 0));
}

std::unique_ptr<AudioSystem> AudioSystem::openLoopback(int sampleRate, int sourceCount) {
  auto silentBecause = [](const std::string& why) {
    logLine("Audio: " + why + ", running silent");
    return std::unique_ptr<AudioSystem>(new AudioSystem(nullptr, nullptr, 0, 0));
  };
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return silentBecause("no loopback device");
  auto openLoopbackDevice = alcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  ALCdevice* device = openLoopbackDevice(nullptr);
  if (!device) return silentBecause("no loopback device");
  // Key and value pairs, ended by 0. They fix the mix to mono floats, the layout that render()
  // reads.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return silentBecause("loopback device refused mono float at " + std::to_string(sampleRate) + " Hz");
  }
  return std::unique_ptr<AudioSystem>(new AudioSystem(device, context, sourceCount, sampleRate));
}

AudioSystem* AudioSystem::current() { return g_current; }

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!silent()) alListenerf(AL_GAIN, listenerVolume_);
}

std::shared_ptr<const SoundClip> AudioSystem::clip(const std::string& path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::shared_ptr<SoundClip> loaded;
  if (auto text = readFile(path))
    loaded = decode({reinterpret_cast<const std::uint8_t*>(text->data()), text->size()}, path);
  else
    logLine("Audio: cannot load sound '" + path + "': the file cannot be read");
  cache_.emplace(path, loaded);
  return loaded;
}

std::shared_ptr<const SoundClip> AudioSystem::clipFromMemory(std::span<const std::uint8_t> bytes,
                                                             const std::string& name) {
  return decode(bytes, name);
}

std::shared_ptr<SoundClip> AudioSystem::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
  std::string error;
  auto pcm = parseWav(bytes, error);
  if (!pcm) {
    logLine("Audio: cannot load sound '" + name + "': " + error);
    return nullptr;
  }
  auto clip = std::make_shared<SoundClip>(name, *pcm, !silent());
  // Has to come before the buffer test: a silent clip has buffer 0 by design and is still wanted
  // for its length.
  if (silent()) return clip;
  if (clip->buffer() == 0) return nullptr;  // the clip has said why
  // Dropping expired entries at each upload keeps the list from growing with clips that are long
  // gone.
  std::erase_if(uploaded_, [](const std::weak_ptr<SoundClip>& w) { return w.expired(); });
  uploaded_.push_back(clip);
  return clip;
}

std::vector<float> AudioSystem::render(int frames) {
  // The rate is 0 for all but loopback systems, so the extension function is looked up only after
  // openLoopback() has found the extension.
  if (loopbackRate_ == 0 || frames <= 0) return {};
  static auto renderSamples = alcFunction<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
  // Mono needs one float per frame: 441 frames at 44100 Hz are 441 floats, or 10 ms.
  std::vector<float> out(static_cast<std::size_t>(frames));
  renderSamples(device_, out.data(), frames);
  return out;
}

}  // namespace rd
