#pragma once
// A scroll view: dragging inside it or turning the mouse wheel over it moves `content` within
// `viewport` (its own rectangle when not set), along the axes allowed. The content never leaves a
// gap: larger than the viewport it always covers it, smaller it stays at the top-left. The content
// may be swapped at run time (one item page for another). Clipping comes from a RectMask on the
// viewport.
#include "platform/core/registry.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace rd {

class ScrollView : public Component, public PointerHandler {
public:
  static void describe(TypeBuilder<ScrollView>& t);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 30;  // canvas units per wheel notch

  // Scrolls by wheel notches (y > 0: the wheel turned away, the content moves down).
  void scrollBy(Vec2 notches);
  // Screen pixels the content must move to close a gap in `view`; zero when it needs nothing.
  Vec2 gapCorrection(const Rect& view) const;

  bool takesDrag() const override { return true; }
  void drag(const PointerData& p) override;

private:
  Vec2 allowed(Vec2 pixels) const { return {horizontal ? pixels.x : 0, vertical ? pixels.y : 0}; }
};

}  // namespace rd
