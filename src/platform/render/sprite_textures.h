#pragma once
// The textures of sprites on one SDL renderer. An SVG sprite is rasterised per size bucket (steps of
// a factor sqrt(2)) at or above the size it is drawn, so it stays sharp without being rasterised
// again every time its size changes a little. Textures unused for a while are dropped.
#include "platform/render/sdl_handles.h"
#include "platform/render/sprite.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace rd {

class SpriteTextures {
public:
  // Largest side of a rasterised texture, in pixels.
  static constexpr int kMaxSide = 2048;
  // Frames a texture may go unused before it is dropped.
  static constexpr std::uint64_t kKeepFrames = 600;

  // The size bucket for drawing `sprite` at `drawScale` times its natural pixel size.
  static int bucketFor(const Sprite& sprite, float drawScale);
  // The raster scale of a bucket (relative to the natural pixel size).
  static float bucketScale(int bucket);

  // The texture for drawing `sprite` at `drawScale`; null when the device cannot make it.
  SDL_Texture* get(SDL_Renderer* renderer, const Sprite& sprite, float drawScale, std::uint64_t frame);

  // Milliseconds a frame may spend rasterising; past them, a sprite not yet rasterised at its size
  // shows its natural-size raster (made when it was decoded) for the frame, and the sharp one comes
  // in a later frame. 0 (the default) never defers, so every run draws the same pixels.
  void setRasterBudget(double milliseconds) { budgetMs_ = milliseconds; }

  // Drops textures unused since `frame - kKeepFrames`.
  void sweep(std::uint64_t frame);
  void clear() { textures_.clear(); }
  size_t size() const { return textures_.size(); }

private:
  struct Entry {
    TexturePtr texture;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::pair<std::uint64_t, int>, Entry> textures_;  // (sprite id, bucket)
  double budgetMs_ = 0;
  double spentMs_ = 0;             // rasterising in frame spentFrame_
  std::uint64_t spentFrame_ = 0;
};

// Uploads an image as a blended, linearly filtered texture; null and a log line naming `what` on failure.
TexturePtr makeTexture(SDL_Renderer* renderer, const Image& image, const std::string& what);

}  // namespace rd
