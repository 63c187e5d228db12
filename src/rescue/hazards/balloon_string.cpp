/*
 * Draws a balloon's string as a two-point line and eases the balloon's scale towards 1.
 */
#include "rescue/hazards/balloon_string.h"

#include <algorithm>

#include "platform/render/line_renderer.h"

namespace rd::rescue {

void drawString(LineRenderer* line, const Object& balloon, const Object* end) {
  if (!line || !end) return;
  line->useWorldSpace = true;
  line->setPositionCount(2);
  line->setPosition(0, balloon.position());
  line->setPosition(1, end->position());
}

void inflateTowardsFull(Object& balloon, float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  // Works on what is left: from 0.2, a share of 0.5 gives 0.6, and the next 0.5 gives 0.8.
  balloon.setLocalScale(balloon.localScale() + k * (Vec3(1) - balloon.localScale()));
}

}  // namespace rd::rescue
