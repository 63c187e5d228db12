#include "platform/audio/wav.h"

namespace rd {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

// A chunk id as the little-endian word that its four characters make.
constexpr std::uint32_t fourcc(const char (&id)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[3])) << 24;
}

// Little-endian reader that never reads past the end; a short read leaves ok() false.
class ByteReader {
public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - pos_; }
  std::size_t pos() const { return pos_; }
  bool ok() const { return ok_; }

  std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
  void skip(std::size_t n) {
    if (n > remaining()) {
      ok_ = false;
      n = remaining();
    }
    pos_ += n;
  }

private:
  std::uint64_t take(int n) {
    if (remaining() < static_cast<std::size_t>(n)) {
      ok_ = false;
      pos_ = bytes_.size();
      return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(n);
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint16_t subCode = 0;  // the first two bytes of the extensible format's sub-format GUID
};

// Reads a "fmt " chunk body of `size` bytes.
Format readFormat(ByteReader& in, std::uint32_t size) {
  std::size_t end = in.pos() + size;
  Format f;
  f.code = in.u16();
  f.channels = in.u16();
  f.sampleRate = static_cast<int>(in.u32());
  in.skip(6);  // byte rate and block align follow from the rest
  f.bitsPerSample = in.u16();
  if (f.code == kFormatExtensible && size >= 40) {
    in.skip(8);  // extension size, valid bits, channel mask
    f.subCode = in.u16();
  }
  if (in.pos() < end) in.skip(end - in.pos());
  return f;
}

std::string checkFormat(const Format& f) {
  bool pcm = f.code == kFormatPcm || (f.code == kFormatExtensible && f.subCode == kFormatPcm);
  if (!pcm) return "not PCM (format code " + std::to_string(f.code) + "); need 16-bit PCM";
  if (f.bitsPerSample != 16) return std::to_string(f.bitsPerSample) + "-bit samples; need 16-bit PCM";
  if (f.channels != 1 && f.channels != 2)
    return std::to_string(f.channels) + " channels; need mono or stereo";
  if (f.sampleRate < kMinRate || f.sampleRate > kMaxRate)
    return "sample rate " + std::to_string(f.sampleRate) + " Hz is out of range";
  return {};
}

}  // namespace

std::optional<PcmData> parseWav(std::span<const std::uint8_t> bytes, std::string& error) {
  ByteReader in(bytes);
  bool riff = in.u32() == fourcc("RIFF");
  in.u32();  // the RIFF size is often wrong in the wild; chunk sizes are checked instead
  if (!riff || in.u32() != fourcc("WAVE") || !in.ok()) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }

  std::optional<Format> format;
  while (in.remaining() >= 8) {
    std::uint32_t id = in.u32();
    std::uint32_t size = in.u32();
    if (size > in.remaining()) {
      error = "a chunk runs past the end of the file (truncated?)";
      return std::nullopt;
    }
    if (id == fourcc("fmt ")) {
      if (size < 16) {
        error = "format chunk is too short";
        return std::nullopt;
      }
      format = readFormat(in, size);
      if (std::string why = checkFormat(*format); !why.empty()) {
        error = why;
        return std::nullopt;
      }
    } else if (id == fourcc("data")) {
      if (!format) {
        error = "data comes before the format chunk";
        return std::nullopt;
      }
      std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
      std::size_t frames = size / frameBytes;
      if (frames == 0) {
        error = "no samples";
        return std::nullopt;
      }
      PcmData pcm;
      pcm.sampleRate = format->sampleRate;
      pcm.channels = format->channels;
      pcm.samples.resize(frames * static_cast<std::size_t>(format->channels));
      for (auto& s : pcm.samples) s = static_cast<std::int16_t>(in.u16());
      return pcm;
    } else {
      in.skip(size);
    }
    if (size % 2 == 1 && in.remaining() > 0) in.skip(1);  // chunks are padded to even sizes
  }
  error = format ? "no data chunk" : "no format chunk";
  return std::nullopt;
}

}  // namespace rd
