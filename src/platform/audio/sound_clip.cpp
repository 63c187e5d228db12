/*
 * Copies a clip's layout from decoded PCM data and, when asked, uploads the samples to an OpenAL
 * buffer, leaving buffer_ at 0 when the upload is skipped or fails.
 */
#include "platform/audio/sound_clip.h"

#include <AL/al.h>

#include "platform/core/log.h"

namespace rd {

SoundClip::SoundClip(std::string name, const PcmData& pcm, bool upload)
    : name_(std::move(name)), sampleRate_(pcm.sampleRate), channels_(pcm.channels), frames_(pcm.frames()) {
  if (!upload) return;
  ALuint id = 0;
  // Clears an error left by earlier calls, so the check below speaks only for this upload.
  alGetError();
  alGenBuffers(1, &id);
  ALenum format = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  auto bytes = static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t));
  alBufferData(id, format, pcm.samples.data(), bytes, sampleRate_);
  if (ALenum err = alGetError(); err != AL_NO_ERROR) {
    logLine("Audio: cannot upload sound '" + name_ + "' (OpenAL error " + std::to_string(err) + ")");
    alDeleteBuffers(1, &id);
    return;
  }
  buffer_ = id;
}

SoundClip::~SoundClip() { releaseBuffer(); }

void SoundClip::releaseBuffer() {
  if (buffer_ == 0) return;
  ALuint id = buffer_;
  alDeleteBuffers(1, &id);
  // Makes a second call do nothing, so the destructor can follow the audio system's own release.
  buffer_ = 0;
}

}  // namespace rd
