/*
 * Caches rasterised sprites by id and size bucket under one mutex. Both get and put store through
 * keep, which holds the map, the age queue and the byte count in step and evicts past the budget.
 */
#include "platform/render/sprite_rasters.h"

#include "platform/render/sprite_textures.h"

namespace rd {

SpriteRasters& SpriteRasters::global() {
  static SpriteRasters rasters;
  return rasters;
}

std::shared_ptr<const Image> SpriteRasters::get(const Sprite& sprite, int bucket) {
  const Key key{sprite.id(), bucket};
  {
    std::lock_guard lock(mutex_);
    if (auto found = rasters_.find(key); found != rasters_.end()) return found->second;
  }
  // Rasterised without the lock so threads can rasterise different sprites at once.
  auto pixels = std::make_shared<const Image>(sprite.rasterizeAtScale(SpriteTextures::bucketScale(bucket)));
  // If another thread stored this key meanwhile, keep drops ours from the cache, but this caller
  // still receives the pixels it made.
  keep(key, pixels);
  return pixels;
}

std::shared_ptr<const Image> SpriteRasters::find(const Sprite& sprite, int bucket) const {
  std::lock_guard lock(mutex_);
  auto found = rasters_.find({sprite.id(), bucket});
  return found == rasters_.end() ? nullptr : found->second;
}

void SpriteRasters::put(const Sprite& sprite, int bucket, Image pixels) {
  keep({sprite.id(), bucket}, std::make_shared<const Image>(std::move(pixels)));
}

void SpriteRasters::keep(const Key& key, std::shared_ptr<const Image> pixels) {
  std::lock_guard lock(mutex_);
  // Returning here leaves the queue and byte count alone, so a key is counted once.
  if (!rasters_.emplace(key, pixels).second) return;  // another thread was first
  order_.push_back(key);
  bytes_ += pixels->rgba.size();
  // Eviction follows insertion order, not last use. The newest entry stays even when it exceeds
  // the budget alone, and callers holding an evicted image keep it alive through their shared_ptr.
  while (bytes_ > kBudgetBytes && order_.size() > 1) {
    auto oldest = rasters_.find(order_.front());
    bytes_ -= oldest->second->rgba.size();
    rasters_.erase(oldest);
    order_.pop_front();
  }
}

std::size_t SpriteRasters::size() const {
  std::lock_guard lock(mutex_);
  return rasters_.size();
}

void SpriteRasters::clear() {
  std::lock_guard lock(mutex_);
  rasters_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace rd
