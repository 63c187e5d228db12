#pragma once
// A text label: UTF-8 text set in its rectangle at `fontSize` canvas units, aligned to one of nine
// places. A line too wide for the rectangle shrinks to fit it (to kMinFit of its size at most);
// only text that would need more shrinking than that breaks into lines, when `wrap` is on.
#include <string>

#include "platform/ui/ui_graphic.h"

namespace rd {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAnchor> {
  static const std::vector<std::string>& names();
};

class UiText : public UiGraphic {
public:
  static void describe(TypeBuilder<UiText>& t);

  UiText() { raycastTarget = false; }  // a label over the game does not catch the finger

  std::string text;
  int fontSize = 24;                  // canvas units
  Color color{0.2f, 0.2f, 0.2f, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;

  // The smallest share of `fontSize` a line shrinks to before it wraps instead.
  static constexpr float kMinFit = 0.55f;

  void draw(Renderer& renderer, const UiNode& node) const override;
};

}  // namespace rd
