/*
 * Exposes the sprite's fields to scene data and submits it to the renderer with one combined
 * transform.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_codec.h"

namespace rd {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
  t.field("sprite", &SpriteRenderer::sprite);
  t.field("color", &SpriteRenderer::color);
  t.field("flipX", &SpriteRenderer::flipX);
  t.field("flipY", &SpriteRenderer::flipY);
  t.field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SpriteRenderer::draw(const DrawContext& context) {
  if (!sprite || isInvisible(color)) return;
  // The flip stands rightmost in the product, so it acts first, in the sprite's own space; a
  // rotated object is therefore mirrored along its own axes, not the screen's.
  Affine2 flip = Affine2::scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  context.renderer.drawSprite(*sprite, context.worldToScreen * projectOnView(object().worldMatrix()) * flip, color);
}

}  // namespace rd
