/*
 * Chooses a size bucket for a draw, finds or makes the texture for it, and drops textures left
 * unused. Vector pixels come from the shared SpriteRasters, so a dropped texture can be rebuilt
 * without rasterising while they are kept there; bitmaps are uploaded directly.
 */
#include "platform/render/sprite_textures.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/sprite_rasters.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rd {

int SpriteTextures::bucketFor(const Sprite& sprite, float drawScale) {
  if (!sprite.isVector()) return 0;  // a bitmap has one texture; the GPU filters it
  int side = std::max(sprite.pixelSize().x, sprite.pixelSize().y);
  // For a 64-pixel side, top is 2 * log2(2048 / 64) = 10, a scale of 32, and bottom is -10, a
  // scale of 1/32 that leaves 2 pixels.
  int top = static_cast<int>(std::floor(2.0 * std::log2(static_cast<double>(kMaxSide) / side)));
  int bottom = static_cast<int>(std::ceil(2.0 * std::log2(2.0 / side)));
  // Written as a negation so that NaN takes this path as well as zero and negative scales.
  if (!(drawScale > 0)) return bottom;
  // Rounds up so the raster is at least the drawn size: 1.5 gives 1.17, hence bucket 2 and scale
  // 2. The small offset stops float noise at an exact step from reaching the next bucket.
  int bucket = static_cast<int>(std::ceil(2.0 * std::log2(drawScale) - 1e-4));
  return std::clamp(bucket, bottom, std::max(bottom, top));
}

float SpriteTextures::bucketScale(int bucket) { return static_cast<float>(std::exp2(bucket * 0.5)); }

SDL_Texture* SpriteTextures::get(SDL_Renderer* renderer, const Sprite& sprite, float drawScale, std::uint64_t frame) {
  int bucket = bucketFor(sprite, drawScale);
  auto key = std::make_pair(sprite.id(), bucket);
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.lastUsed = frame;
    return found->second.texture.get();
  }
  std::shared_ptr<const Image> raster;
  if (sprite.isVector()) {
    if (frame != spentFrame_) spentFrame_ = frame, spentMs_ = 0;
    raster = SpriteRasters::global().find(sprite, bucket);
    const int standIn = bucketFor(sprite, 1.0f);
    if (!raster && budgetMs_ > 0 && spentMs_ >= budgetMs_ && bucket != standIn &&
        SpriteRasters::global().find(sprite, standIn))
      return get(renderer, sprite, 1.0f, frame);
    if (!raster) {
      const auto start = std::chrono::steady_clock::now();
      raster = SpriteRasters::global().get(sprite, bucket);
      spentMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  // A failure is remembered as a null texture, so it is reported once and not retried every frame.
  TexturePtr texture = makeTexture(renderer, raster ? *raster : sprite.bitmap(), "sprite " + sprite.name());
  SDL_Texture* raw = texture.get();
  textures_.emplace(key, Entry{std::move(texture), frame});
  return raw;
}

void SpriteTextures::sweep(std::uint64_t frame) {
  // Frames are unsigned, so the subtraction below would wrap around during the first 600.
  if (frame < kKeepFrames) return;
  std::erase_if(textures_, [&](const auto& item) { return item.second.lastUsed < frame - kKeepFrames; });
}

TexturePtr makeTexture(SDL_Renderer* renderer, const Image& image, const std::string& what) {
  SurfacePtr surface = surfaceViewOf(image);
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
  if (!texture) {
    logLine("Cannot create a texture for " + what + ": " + (surface ? SDL_GetError() : "no pixels"));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace rd
