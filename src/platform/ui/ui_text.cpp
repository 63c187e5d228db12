/*
 * Draws a label inside its node's rectangle. The font size is scaled to pixels, the anchor is
 * split into an alignment across and one down, and the text is measured unwrapped, to be shrunk or
 * wrapped if it is too wide.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"

namespace rd {

const std::vector<std::string>& EnumNames<TextAnchor>::names() {
  static const std::vector<std::string> n{"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  return n;
}

void UiText::describe(TypeBuilder<UiText>& t) {
  t.field("text", &UiText::text)
      .field("fontSize", &UiText::fontSize)
      .field("color", &UiText::color)
      .field("alignment", &UiText::alignment)
      .field("bold", &UiText::bold)
      .field("wrap", &UiText::wrap)
      .field("raycastTarget", &UiText::raycastTarget);
}

void UiText::draw(Renderer& renderer, const UiNode& node) const {
  if (text.empty()) return;
  int place = static_cast<int>(alignment);
  TextStyle style;
  style.size = std::max(1, static_cast<int>(std::lround(fontSize * node.scale.y)));
  style.bold = bold;
  style.color = color * node.tint;
  static constexpr HAlign kAcross[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  static constexpr VAlign kDown[] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
  // This relies on the enumerators running row by row, three to a row: MiddleRight is 5, so 5 % 3
  // = 2 picks Right and 5 / 3 = 1 picks Middle.
  style.align = kAcross[place % 3];
  style.valign = kDown[place / 3];
  style.wrap = false;
  // Shrink a line that is too wide (a caption, a long balance) rather than break it.
  const int width = renderer.measureText(text, style).x;
  const float room = node.rect.w;
  if (width > room && width > 0) {
    const float fit = room / static_cast<float>(width);
    // Size 40 and width 200 in a room of 150 fit at 0.75, giving size 30. In a room of 80 the fit
    // is 0.4: with `wrap` on the text breaks at size 40, with it off it stops at 22.
    if (fit >= kMinFit || !wrap) style.size = std::max(1, static_cast<int>(std::floor(style.size * std::max(fit, kMinFit))));
    else style.wrap = true;
  }
  renderer.drawText(text, node.rect, style);
}

}  // namespace rd
