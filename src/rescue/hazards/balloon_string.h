#pragma once
// What the two tied balloons share once they hold on: the string drawn from the balloon to the
// end left on what it holds, and the growth towards full size.
#include "platform/core/object.h"

namespace rd {
class LineRenderer;
}

namespace rd::rescue {

// Draws `line` (if any) from the balloon to `end` (if it is still there), in world units.
void drawString(LineRenderer* line, const Object& balloon, const Object* end);
// Grows the balloon's scale towards 1 by clamp(t, 0, 1) of what is left.
void inflateTowardsFull(Object& balloon, float t);

}  // namespace rd::rescue
