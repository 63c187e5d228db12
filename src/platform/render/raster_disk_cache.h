#pragma once
// SVG sprite pixels kept on disk between runs, in the user folder: a sprite is rasterised once per
// size on a device and read back on every later start. An entry is named by a hash of the SVG
// document's bytes and the raster's width, so an edited sprite gets new entries and never shows
// stale pixels. Entries are written to a temporary file and renamed into place, so a reader finds a
// whole entry or none; a damaged one (cut short by a crash, flipped bits) is reported in one line,
// ignored and written again. Safe to use from several threads.
#include "platform/render/image.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace rd {

class RasterDiskCache {
public:
  static RasterDiskCache& global();

  // Keeps entries in `folder`, created when missing; empty turns the cache off (the default, so
  // tests and tools touch no disk unless they ask).
  void open(std::string folder);
  bool isOpen() const;
  std::string folder() const;

  // The pixels kept for the document with `documentHash` at `width` pixels wide (0: its natural
  // size), or nothing when there are none or they are damaged.
  std::optional<Image> read(std::uint64_t documentHash, int width) const;
  void write(std::uint64_t documentHash, int width, const Image& pixels) const;

  // The hash an SVG document's entries are named by.
  static std::uint64_t hash(std::string_view bytes);

private:
  std::string entryPath(std::uint64_t documentHash, int width) const;

  mutable std::mutex mutex_;
  std::string folder_;  // with a trailing slash; empty: off
};

}  // namespace rd
