/*
 * Turns what a SpriteRenderer shows into plain RGBA pixels for outline colliders. Once
 * useSpriteRendererPixels has installed pixelsOf as the source, each request rasterises or copies
 * the sprite, mirrors it as drawn and adjusts density and pivot to match.
 */
#include "platform/render/sprite_pixels.h"

#include <algorithm>
#include <utility>

#include "platform/core/object.h"
#include "platform/physics/outline_collider.h"
#include "platform/render/sprite_renderer.h"

namespace rd {

namespace {

// Small sprites are traced at a size where an outline of a few dozen points still has room.
constexpr int kMinTracedSide = 128;

std::optional<SpritePixels> pixelsOf(const Object& object) {
  const auto* renderer = object.getComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return std::nullopt;
  const Sprite& sprite = *renderer->sprite;
  const glm::ivec2 natural = sprite.pixelSize();
  if (natural.x <= 0 || natural.y <= 0) return std::nullopt;
  // Enlarges but does not shrink: a 32x16 sprite gets 128 / 32 = 4, while one with a side of 128
  // or more keeps scale 1.
  const float scale = std::max(1.0f, float(kMinTracedSide) / float(std::max(natural.x, natural.y)));
  Image image = sprite.isVector() || scale > 1.0f ? sprite.rasterizeAtScale(scale) : sprite.bitmap();
  if (image.empty()) return std::nullopt;
  // Flipped sprites show their mirror image; the collider follows what is shown.
  for (int y = 0; y < image.height && renderer->flipX; ++y)
    for (int x = 0; x < image.width / 2; ++x) std::swap_ranges(image.pixel(x, y), image.pixel(x, y) + 4, image.pixel(image.width - 1 - x, y));
  for (int y = 0; y < image.height / 2 && renderer->flipY; ++y)
    std::swap_ranges(image.pixel(0, y), image.pixel(0, y) + image.width * 4, image.pixel(0, image.height - 1 - y));
  SpritePixels px;
  px.width = image.width;
  px.height = image.height;
  // Density grows with the raster, so the world size holds: 32 pixels at 100 per unit, traced 128
  // wide, become 400 per unit, still 0.32 units.
  px.pixelsPerUnit = sprite.pixelsPerUnit() * float(image.width) / float(natural.x);
  // The pivot is a fraction of the image, so mirroring turns 0.25 into 0.75.
  px.pivot = Vec2(renderer->flipX ? 1.0f - sprite.pivot().x : sprite.pivot().x,
                  renderer->flipY ? 1.0f - sprite.pivot().y : sprite.pivot().y);
  px.rgba = std::move(image.rgba);
  return px;
}

}  // namespace

void useSpriteRendererPixels() { setSpritePixelSource(pixelsOf); }

}  // namespace rd
