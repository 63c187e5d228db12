#pragma once
// Lets outline colliders read the sprite a SpriteRenderer shows (see setSpritePixelSource).
namespace rd {
void useSpriteRendererPixels();
}  // namespace rd
