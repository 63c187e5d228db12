#pragma once
// WAV files (any sample format SDL reads) as 16-bit mono or stereo samples for the sound device.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rd {

// Interleaved 16-bit samples with their layout.
struct PcmData {
  int sampleRate = 0;
  int channels = 0;                 // 1 or 2
  std::vector<std::int16_t> samples;  // frames * channels values

  std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

// Reads a RIFF/WAVE image. On failure returns nothing and puts the reason in `error`
// (one short phrase, no file name: the caller adds that).
std::optional<PcmData> parseWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace rd
