#pragma once
// Clips the widgets below it to its own rectangle, for drawing and for the pointer: the viewport
// of a scroll view carries one.
#include "platform/core/registry.h"

namespace rd {

class RectMask : public Component {};

}  // namespace rd
