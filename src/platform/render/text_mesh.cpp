/*
 * Draws a world label by converting its position and height to pixels and handing the renderer an
 * upright box centred there.
 */
#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/render/renderer.h"

namespace rd {

void TextMesh::describe(TypeBuilder<TextMesh>& t) {
  t.field("text", &TextMesh::text)
      .field("characterSize", &TextMesh::characterSize)
      .field("color", &TextMesh::color)
      .field("bold", &TextMesh::bold)
      .field("sortingOrder", &TextMesh::sortingOrder);
}

void TextMesh::draw(const DrawContext& context) {
  if (text.empty()) return;
  const Vec3 at = object().position();
  const glm::vec2 centre = context.worldToScreen.apply({at.x, at.y});
  const float height = characterSize * std::abs(object().lossyScale().y) * context.pixelsPerUnit;
  // Text under one pixel tall is skipped, which also keeps the rounded font size at 1 or more.
  if (height < 1) return;
  TextStyle style;
  style.size = static_cast<int>(std::lround(height));
  style.bold = bold;
  style.color = color;
  style.align = HAlign::Center;
  style.valign = VAlign::Middle;
  // The box allows one height per byte plus one spare: two letters at 20 pixels get 60 by 40.
  // Multi-byte characters just make it wider.
  const float w = height * (text.size() + 1);
  context.renderer.drawText(text, Rect{centre.x - w / 2, centre.y - height, w, height * 2}, style);
}

}  // namespace rd
