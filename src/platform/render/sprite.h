#pragma once
// A sprite asset: an SVG drawn at whatever size it is shown, or a bitmap, with a pivot and a
// pixels-per-unit scale that give its size in world units.
#include "platform/render/image.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace rd {

struct SpriteOptions {
  float pixelsPerUnit = 100.0f;    // natural pixels per world unit: a 100 px viewBox is 1 unit
  glm::vec2 pivot{0.5f, 0.5f};     // fraction of the size from the bottom-left corner
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
  // Reads an SVG or PNG through SDL_RWops. Never null: a missing or broken file writes one log line
  // and gives the placeholder (a magenta checker), so the mistake is visible on screen. The sprite
  // is named `name` (the asset path scene data uses), or the file path when that is empty.
  static SpritePtr load(const std::string& file, const SpriteOptions& options = {}, std::string name = {});
  // An SVG document held in memory; `name` shows in messages and dumps.
  static SpritePtr fromSvg(std::string svgText, std::string name, const SpriteOptions& options = {});
  static SpritePtr fromImage(Image image, std::string name, const SpriteOptions& options = {});
  static SpritePtr placeholder(std::string name, const SpriteOptions& options = {});

  const std::string& name() const { return name_; }
  std::uint64_t id() const { return id_; }  // unique for the process, never reused
  bool isVector() const { return !svg_.empty(); }
  bool isPlaceholder() const { return placeholder_; }

  glm::ivec2 pixelSize() const { return pixelSize_; }  // natural size in pixels
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 worldSize() const { return glm::vec2(pixelSize_) / pixelsPerUnit_; }
  // Corners of the sprite in its local space (world units, pivot at the origin, y up).
  glm::vec2 localMin() const { return -pivot_ * worldSize(); }
  glm::vec2 localMax() const { return (glm::vec2(1.0f) - pivot_) * worldSize(); }

  // The sprite's pixels at exactly width x height (an SVG is rasterised at that size); empty, with a
  // log line, above 8192 pixels a side.
  Image rasterize(int width, int height) const;
  // The sprite's pixels at `scale` times its natural size, each side rounded up.
  Image rasterizeAtScale(float scale) const;
  // The decoded bitmap of a PNG or placeholder sprite; empty for SVG sprites.
  const Image& bitmap() const { return bitmap_; }

  // `svgHash`: RasterDiskCache::hash of `svg` (0 without one), which names its rasters in the cache.
  Sprite(std::string name, std::string svg, std::uint64_t svgHash, Image bitmap, glm::ivec2 pixelSize,
         const SpriteOptions& options, bool placeholder);

private:
  std::string name_;
  std::uint64_t id_;
  std::string svg_;  // the document, kept to rasterise it at new sizes
  std::uint64_t svgHash_ = 0;  // names its rasters in the disk cache
  Image bitmap_;
  glm::ivec2 pixelSize_;
  float pixelsPerUnit_;
  glm::vec2 pivot_;
  bool placeholder_;
};

}  // namespace rd
