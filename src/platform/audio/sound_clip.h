#pragma once
// A decoded sound: its length and layout, and the device buffer that holds its samples.
#include <cstdint>
#include <string>

#include "platform/audio/wav.h"

namespace rd {

class AudioSystem;

class SoundClip {
public:
  // Uploads the samples when `upload` is set (a device is open); a silent game keeps only the layout.
  SoundClip(std::string name, const PcmData& pcm, bool upload);
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  const std::string& name() const { return name_; }  // the path or the name it was loaded under
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / sampleRate_; }

  // The OpenAL buffer; 0 when running silent or after the device has closed.
  std::uint32_t buffer() const { return buffer_; }

private:
  friend class AudioSystem;
  // Frees the device buffer; the audio system calls it before it closes the device.
  void releaseBuffer();

  std::string name_;
  int sampleRate_;
  int channels_;
  std::int64_t frames_;
  std::uint32_t buffer_ = 0;
};

}  // namespace rd
