#include "platform/render/raster_disk_cache.h"

#include "platform/core/log.h"
#include "platform/services/file_io.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace rd {
namespace {

// An entry: the magic, width and height (32 bits each), a checksum of the pixels (64 bits), then
// the RGBA pixels, rows top to bottom, run-length coded (see encodeRuns). Numbers in the machine's
// byte order: the cache never leaves the device.
constexpr char kMagic[8] = {'R', 'D', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + 4 + 4 + 8;
constexpr int kMaxSide = 8192;  // no sprite is rasterised larger

// Eight bytes at a time, so that checking a large raster costs far less than drawing it.
std::uint64_t checksum(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
  return h;
}

// Flat art is mostly long runs of one colour (and of clear pixels): a 16-bit count with its top
// bit set repeats the next pixel that many times, without it that many pixels follow as they are.
// About a twentieth of the raw size for the game's sprites, and decoded at memory speed.
constexpr std::uint16_t kRunBit = 0x8000, kMaxCount = 0x7fff;
constexpr std::size_t kMinRun = 3;  // shorter repeats stay among the literal pixels

void appendCount(std::string& out, std::uint16_t count) { out.append(reinterpret_cast<const char*>(&count), 2); }

void encodeRuns(const std::uint8_t* pixels, std::size_t count, std::string& out) {
  auto same = [&](std::size_t a, std::size_t b) { return std::memcmp(pixels + a * 4, pixels + b * 4, 4) == 0; };
  std::size_t literalStart = 0, i = 0;
  auto flushLiterals = [&](std::size_t end) {
    while (literalStart < end) {
      const std::size_t n = std::min<std::size_t>(end - literalStart, kMaxCount);
      appendCount(out, static_cast<std::uint16_t>(n));
      out.append(reinterpret_cast<const char*>(pixels + literalStart * 4), n * 4);
      literalStart += n;
    }
  };
  while (i < count) {
    std::size_t j = i + 1;
    while (j < count && j - i < kMaxCount && same(i, j)) ++j;
    if (j - i >= kMinRun) {
      flushLiterals(i);
      appendCount(out, static_cast<std::uint16_t>(kRunBit | (j - i)));
      out.append(reinterpret_cast<const char*>(pixels + i * 4), 4);
      literalStart = j;
    }
    i = j;
  }
  flushLiterals(count);
}

// False when the codes do not make exactly `count` pixels.
bool decodeRuns(const std::uint8_t* in, std::size_t size, std::uint8_t* pixels, std::size_t count) {
  std::size_t at = 0, done = 0;
  while (at + 2 <= size) {
    std::uint16_t code;
    std::memcpy(&code, in + at, 2);
    at += 2;
    const std::size_t n = code & kMaxCount;
    if (n == 0 || done + n > count) return false;
    if (code & kRunBit) {
      if (at + 4 > size) return false;
      for (std::size_t k = 0; k < n; ++k) std::memcpy(pixels + (done + k) * 4, in + at, 4);
      at += 4;
    } else {
      if (at + n * 4 > size) return false;
      std::memcpy(pixels + done * 4, in + at, n * 4);
      at += n * 4;
    }
    done += n;
  }
  return at == size && done == count;
}

template <class T>
T readNumber(const std::string& bytes, std::size_t at) {
  T v;
  std::memcpy(&v, bytes.data() + at, sizeof(T));
  return v;
}

template <class T>
void appendNumber(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

}  // namespace

RasterDiskCache& RasterDiskCache::global() {
  static RasterDiskCache cache;
  return cache;
}

void RasterDiskCache::open(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      logLine("Sprite cache: cannot create " + folder + " (" + ec.message() + "); sprites are drawn every run");
      folder.clear();
    }
  }
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

bool RasterDiskCache::isOpen() const {
  std::lock_guard lock(mutex_);
  return !folder_.empty();
}

std::string RasterDiskCache::folder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

std::uint64_t RasterDiskCache::hash(std::string_view bytes) {
  // FNV-1a over the document: documents are small, and a change anywhere gives another name.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h ^ bytes.size();
}

std::string RasterDiskCache::entryPath(std::uint64_t documentHash, int width) const {
  std::lock_guard lock(mutex_);
  if (folder_.empty()) return {};
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%d.px", static_cast<unsigned long long>(documentHash), width);
  return folder_ + name;
}

std::optional<Image> RasterDiskCache::read(std::uint64_t documentHash, int width) const {
  const std::string path = entryPath(documentHash, width);
  if (path.empty()) return std::nullopt;
  std::string bytes, error;
  // At worst a code every 32767 literal pixels on top of the pixels.
  constexpr std::size_t kMaxBytes = kHeaderBytes + std::size_t(kMaxSide) * kMaxSide * 4 * 2;
  const ReadResult result = readWholeFile(path, kMaxBytes, bytes, error);
  if (result == ReadResult::Missing) return std::nullopt;
  auto damaged = [&](const std::string& why) -> std::optional<Image> {
    logLine("Sprite cache: ignoring " + path + " (" + why + "); the sprite is drawn again");
    return std::nullopt;
  };
  if (result == ReadResult::Failed) return damaged(error);
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return damaged("not a sprite cache entry");
  const auto w = readNumber<std::uint32_t>(bytes, 8), h = readNumber<std::uint32_t>(bytes, 12);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || (width > 0 && int(w) != width))
    return damaged("bad size");
  Image image(static_cast<int>(w), static_cast<int>(h));
  const auto* codes = reinterpret_cast<const std::uint8_t*>(bytes.data()) + kHeaderBytes;
  if (!decodeRuns(codes, bytes.size() - kHeaderBytes, image.rgba.data(), std::size_t(w) * h))
    return damaged("cut short");
  if (checksum(image.rgba.data(), image.rgba.size()) != readNumber<std::uint64_t>(bytes, 16))
    return damaged("checksum mismatch");
  return image;
}

void RasterDiskCache::write(std::uint64_t documentHash, int width, const Image& pixels) const {
  const std::string path = entryPath(documentHash, width);
  if (path.empty() || pixels.empty()) return;
  std::string bytes;
  bytes.reserve(kHeaderBytes + pixels.rgba.size() / 8);
  bytes.append(kMagic, sizeof kMagic);
  appendNumber<std::uint32_t>(bytes, std::uint32_t(pixels.width));
  appendNumber<std::uint32_t>(bytes, std::uint32_t(pixels.height));
  appendNumber<std::uint64_t>(bytes, checksum(pixels.rgba.data(), pixels.rgba.size()));
  encodeRuns(pixels.rgba.data(), pixels.rgba.size() / 4, bytes);
  // A name of its own per writer: two threads, or two runs of the game, may keep the same sprite at
  // once. No flush to the disk: an entry lost or cut short by a crash is found by its size or
  // checksum and drawn again.
  static const unsigned run = std::random_device{}();
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp" + std::to_string(run) + "-" + std::to_string(counter++);
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return;
  std::remove(temp.c_str());
  // Once a run: a full or read-only disk would say it for every sprite.
  static std::atomic<bool> told{false};
  if (!told.exchange(true)) logLine("Sprite cache: cannot write " + path + "; sprites not kept are drawn again next run");
}

}  // namespace rd
