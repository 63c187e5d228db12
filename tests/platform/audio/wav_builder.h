#pragma once
// Builds WAV images in memory for the audio tests, including deliberately broken ones.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace rd::test {

struct WavSpec {
  std::uint16_t format = 1;  // 1 = PCM
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 44100;
  std::uint16_t bits = 16;
  std::vector<std::int16_t> samples = {};
  std::string extraChunk = {};           // written before "data" under the id "LIST" when not empty
  bool withData = true;
  std::int64_t dataSizeOverride = -1;  // a lying data size, for truncated files
};

inline void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
inline void putId(std::vector<std::uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }

inline std::vector<std::uint8_t> makeWav(const WavSpec& s) {
  std::vector<std::uint8_t> b;
  putId(b, "RIFF");
  put32(b, 0);  // patched below
  putId(b, "WAVE");
  putId(b, "fmt ");
  put32(b, 16);
  put16(b, s.format);
  put16(b, s.channels);
  put32(b, s.sampleRate);
  put32(b, s.sampleRate * s.channels * s.bits / 8);
  put16(b, static_cast<std::uint16_t>(s.channels * s.bits / 8));
  put16(b, s.bits);
  if (!s.extraChunk.empty()) {
    putId(b, "LIST");
    put32(b, static_cast<std::uint32_t>(s.extraChunk.size()));
    b.insert(b.end(), s.extraChunk.begin(), s.extraChunk.end());
    if (s.extraChunk.size() % 2 == 1) b.push_back(0);
  }
  if (s.withData) {
    putId(b, "data");
    auto size = static_cast<std::uint32_t>(s.samples.size() * 2);
    put32(b, s.dataSizeOverride >= 0 ? static_cast<std::uint32_t>(s.dataSizeOverride) : size);
    for (std::int16_t v : s.samples) put16(b, static_cast<std::uint16_t>(v));
  }
  std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return b;
}

// A mono sine tone of `seconds` at `amplitude` (0..1) with 2 ms ramps at the ends.
inline std::vector<std::uint8_t> toneWav(double seconds, double hz = 440, double amplitude = 0.5, int rate = 44100) {
  WavSpec s;
  s.sampleRate = static_cast<std::uint32_t>(rate);
  auto n = static_cast<int>(seconds * rate);
  int ramp = rate / 500;
  for (int i = 0; i < n; ++i) {
    double edge = std::min(1.0, std::min(i, n - 1 - i) / static_cast<double>(ramp));
    double v = amplitude * edge * std::sin(2 * M_PI * hz * i / rate);
    s.samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
  }
  return makeWav(s);
}

}  // namespace rd::test
