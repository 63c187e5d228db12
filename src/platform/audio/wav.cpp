#include "platform/audio/wav.h"

#include <SDL.h>

#include <cstring>
#include <limits>

namespace rd {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// SDL allocates what a chunk's header claims before it finds the file shorter, so a 4 KB file could
// ask for 4 GB: a chunk after the RIFF header that claims more than the file holds is refused first.
bool chunksFitTheFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return true;  // SDL says what is wrong
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::size_t size = le32(bytes.data() + at + 4);
    if (size > bytes.size() - at - 8) return false;
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  return true;
}

}  // namespace

std::optional<PcmData> parseWav(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "file too large";
    return std::nullopt;
  }
  if (!chunksFitTheFile(bytes)) {
    error = "not a usable WAV file (a chunk claims more bytes than the file has)";
    return std::nullopt;
  }
  // SDL reads the file; a cut-off data chunk is refused rather than played in part.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &raw, &length)) {
    error = std::string("not a usable WAV file (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  // Whatever the file holds (8-bit, float, many channels), the device takes 16-bit mono or stereo.
  const Uint8 channels = spec.channels > 2 ? 2 : spec.channels;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0) {
    error = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    SDL_FreeWAV(raw);
    return std::nullopt;
  }
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  if (length > 0) std::memcpy(buffer.data(), raw, length);
  SDL_FreeWAV(raw);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = std::string("cannot convert its samples (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  if (converted < sizeof(std::int16_t) * channels) {
    error = "no samples";
    return std::nullopt;
  }
  PcmData pcm;
  pcm.sampleRate = spec.freq;
  pcm.channels = channels;
  pcm.samples.resize(converted / sizeof(std::int16_t));
  std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

}  // namespace rd
