#pragma once
// The pixels of SVG sprites at the size buckets they were drawn at, kept for the whole run: the
// renderer's textures come and go (dropped when unused, gone with a scene), but a sprite shown
// again, in this scene or the next, is uploaded from here instead of being rasterised again.
// Safe to use from several threads.
#include "platform/render/image.h"
#include "platform/render/sprite.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace rd {

class SpriteRasters {
public:
  // Pixels kept at most, in bytes; the oldest go first past it.
  static constexpr std::size_t kBudgetBytes = 256u << 20;

  static SpriteRasters& global();

  // `sprite` at the raster scale of `bucket` (SpriteTextures::bucketScale), rasterised on first use.
  std::shared_ptr<const Image> get(const Sprite& sprite, int bucket);
  // The pixels when they are kept, else null (nothing is rasterised).
  std::shared_ptr<const Image> find(const Sprite& sprite, int bucket) const;
  // Keeps pixels already made for `bucket` (the natural size a decode produced).
  void put(const Sprite& sprite, int bucket, Image pixels);
  std::size_t size() const;
  void clear();

private:
  using Key = std::pair<std::uint64_t, int>;  // sprite id, bucket
  void keep(const Key& key, std::shared_ptr<const Image> pixels);

  mutable std::mutex mutex_;
  std::map<Key, std::shared_ptr<const Image>> rasters_;
  std::deque<Key> order_;  // oldest first
  std::size_t bytes_ = 0;
};

}  // namespace rd
