#include "platform/render/sprite_library.h"

#include "platform/core/engine.h"

namespace rd {

SpriteLibrary& SpriteLibrary::global() {
  static SpriteLibrary library;
  return library;
}

std::string SpriteLibrary::folder() const {
  if (!root_.empty()) return root_;
  return Engine::hasCurrent() ? Engine::current().assetsRoot() : std::string();
}

SpritePtr SpriteLibrary::get(const std::string& path) { return get(folder(), path); }

SpritePtr SpriteLibrary::get(const std::string& dir, const std::string& path) {
  // Keyed by folder too: tests run engines on different asset folders in one process.
  std::string key = dir + "|" + path;
  {
    std::lock_guard lock(mutex_);
    auto found = sprites_.find(key);
    if (found != sprites_.end()) return found->second;
  }
  // Decoded without the lock, so threads decode different sprites at once; when two decode the
  // same one, the first to finish is kept.
  SpritePtr sprite = Sprite::load(dir.empty() ? path : dir + "/" + path, {}, path);
  std::lock_guard lock(mutex_);
  return sprites_.emplace(std::move(key), sprite).first->second;
}

SpritePtr SpriteLibrary::find(const std::string& name) const {
  const std::string key = folder() + "|" + name;
  std::lock_guard lock(mutex_);
  auto found = sprites_.find(key);
  return found == sprites_.end() ? nullptr : found->second;
}

void SpriteLibrary::add(const SpritePtr& sprite) {
  if (!sprite) return;
  const std::string key = folder() + "|" + sprite->name();
  std::lock_guard lock(mutex_);
  sprites_[key] = sprite;
}

}  // namespace rd
