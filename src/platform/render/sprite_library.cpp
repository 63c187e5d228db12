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

SpritePtr SpriteLibrary::get(const std::string& path) {
  std::string dir = folder();
  // Keyed by folder too: tests run engines on different asset folders in one process.
  std::string key = dir + "|" + path;
  auto found = sprites_.find(key);
  if (found != sprites_.end()) return found->second;
  SpritePtr sprite = Sprite::load(dir.empty() ? path : dir + "/" + path, {}, path);
  sprites_.emplace(std::move(key), sprite);
  return sprite;
}

SpritePtr SpriteLibrary::find(const std::string& name) const {
  auto found = sprites_.find(folder() + "|" + name);
  return found == sprites_.end() ? nullptr : found->second;
}

void SpriteLibrary::add(const SpritePtr& sprite) {
  if (sprite) sprites_[folder() + "|" + sprite->name()] = sprite;
}

}  // namespace rd
