#include "platform/ui/scroll_view.h"

namespace rd {

namespace {

// The move along one axis that keeps [lo, lo + size) covering [viewLo, viewLo + viewSize), or
// pins a smaller content to the view's start.
float axisCorrection(float lo, float size, float viewLo, float viewSize) {
  if (size <= viewSize) return viewLo - lo;
  if (lo > viewLo) return viewLo - lo;
  if (lo + size < viewLo + viewSize) return viewLo + viewSize - (lo + size);
  return 0;
}

}  // namespace

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
  t.field("content", &ScrollView::content)
      .field("viewport", &ScrollView::viewport)
      .field("horizontal", &ScrollView::horizontal)
      .field("vertical", &ScrollView::vertical)
      .field("scrollSensitivity", &ScrollView::scrollSensitivity);
}

void ScrollView::scrollBy(Vec2 notches) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 pixels = Vec2(-notches.x, notches.y) * scrollSensitivity * c->parentScale();
  c->moveByPixels(allowed(pixels));
}

void ScrollView::drag(const PointerData& p) {
  if (RectTransform* c = content.get()) c->moveByPixels(allowed(p.delta));
}

Vec2 ScrollView::gapCorrection(const Rect& view) const {
  const RectTransform* c = content.get();
  if (!c) return {0, 0};
  const Rect& r = c->screenRect();
  return allowed({axisCorrection(r.x, r.w, view.x, view.w), axisCorrection(r.y, r.h, view.y, view.h)});
}

}  // namespace rd
