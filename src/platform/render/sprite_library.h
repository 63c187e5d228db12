#pragma once
// Sprites by asset path ("sprites/crate.svg"), each file read once; a bad file is reported once
// and stays a placeholder. Sprites made at run time (a downloaded picture) can be added by name,
// so that copies of objects showing them find them again. Safe to use from several threads: scene
// loads decode the sprites they need on worker threads.
#include "platform/render/sprite.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace rd {

class SpriteLibrary {
public:
  // The game's library. Its paths are relative to the running engine's assets folder.
  static SpriteLibrary& global();

  // `root` is the folder asset paths are relative to; empty means the current engine's assets folder.
  explicit SpriteLibrary(std::string root = "") : root_(std::move(root)) {}

  // The sprite at `path`, named by that path, with the default pivot and scale.
  SpritePtr get(const std::string& path);
  // The same for an explicit assets folder (worker threads have no running engine to ask).
  SpritePtr get(const std::string& folder, const std::string& path);
  // A sprite already known under `name` (loaded or added); null when there is none.
  SpritePtr find(const std::string& name) const;
  // Makes a run-time sprite known under its name.
  void add(const SpritePtr& sprite);

private:
  std::string folder() const;
  std::string root_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, SpritePtr> sprites_;  // by "folder|name"
};

}  // namespace rd
