/*
 * Draws a picture or plain panel as triangles: the node's rectangle, fitted to the sprite's
 * proportions if asked, is cut by the fill method and sent to the renderer in the widget's colour
 * times the tint from the layout.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/render/sprite_codec.h"

namespace rd {

namespace {

// The largest rectangle of the sprite's proportions centred in `r`.
Rect fitted(const Rect& r, const Sprite& sprite) {
  glm::vec2 size = sprite.pixelSize();
  if (size.x <= 0 || size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The smaller ratio keeps both sides inside: a 100x50 sprite in a 200x200 rectangle gets scale
  // 2, becomes 200x100 and sits 50 down.
  float scale = std::min(r.w / size.x, r.h / size.y);
  float w = size.x * scale, h = size.y * scale;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

}  // namespace

const std::vector<std::string>& EnumNames<FillMethod>::names() {
  static const std::vector<std::string> n{"None", "Horizontal", "Vertical", "Radial360"};
  return n;
}

void UiImage::describe(TypeBuilder<UiImage>& t) {
  t.field("sprite", &UiImage::sprite)
      .field("color", &UiImage::color)
      .field("raycastTarget", &UiImage::raycastTarget)
      .field("preserveAspect", &UiImage::preserveAspect)
      .field("fillMethod", &UiImage::fillMethod)
      .property<float>("fillAmount", [](const UiImage& i) { return i.fillAmount(); },
                       [](UiImage& i, const float& v) { i.setFillAmount(v); });
}

void UiImage::setFillAmount(float amount) {
  // NaN would pass through clamp unchanged, so it is turned into 0 first.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::draw(Renderer& renderer, const UiNode& node) const {
  Color tinted = color * node.tint;
  if (isInvisible(tinted)) return;
  Rect area = sprite && preserveAspect ? fitted(node.rect, *sprite) : node.rect;
  std::vector<Vertex> triangles = fillTriangles(area, fillMethod, fillAmount_, tinted);
  // Nothing is left to draw, so the renderer is not called.
  if (triangles.empty()) return;
  if (sprite) renderer.drawSpriteTriangles(*sprite, triangles);
  else renderer.drawTriangles(triangles);
}

}  // namespace rd
