/*
 * Turns a widget's anchors, pivot and offsets into a y-up pixel box inside its parent, and turns
 * moves on screen back into an anchor offset. The layout stores the screen rectangle and the
 * parent's scale here, so a move or a dump relies on the latest layout.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/object.h"

namespace rd {

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

UiBox RectTransform::place(const UiBox& parent, Vec2 scale) const {
  Vec2 low = parent.min + anchorMin * parent.size;
  Vec2 high = parent.min + anchorMax * parent.size;
  // With both anchors at 0.5 the span is zero, so a sizeDelta of 100 at scale 2 gives 200 pixels.
  Vec2 size = high - low + sizeDelta * scale;
  Vec2 pivotAt = low + (high - low) * pivot + anchoredPosition * scale;
  Vec3 own = object().localScale();
  size = glm::max(size * glm::abs(Vec2(own.x, own.y)), Vec2(0, 0));
  return {pivotAt - size * pivot, size};
}

void RectTransform::moveByPixels(Vec2 pixels) {
  // The floor keeps the division finite when the parent is scaled to zero.
  Vec2 scale = glm::max(parentScale_, Vec2(1e-6f));
  anchoredPosition += Vec2(pixels.x, -pixels.y) / scale;
}

void RectTransform::dumpState(nlohmann::json& out) const {
  out["screenRect"] = {screenRect_.x, screenRect_.y, screenRect_.w, screenRect_.h};
}

}  // namespace rd
