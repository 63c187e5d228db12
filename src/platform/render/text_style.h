#pragma once
// How a piece of text is set: font size and weight, colour, alignment in its area, wrapping.
#include "platform/render/color.h"

namespace rd {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  int size = 24;       // font size in pixels
  bool bold = false;
  Color color = kWhite;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wrap = false;   // break lines at the area's width (lines always break at '\n')
};

}  // namespace rd
