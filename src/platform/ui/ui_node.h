#pragma once
// One laid-out object of a canvas: where it is on screen and how it is drawn and hit.
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/vertex.h"

namespace rd {

class Object;

// A rectangle during layout: pixels from the bottom-left of the screen, y up, as anchors count.
struct UiBox {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 max() const { return min + size; }
};

struct UiNode {
  Ref<Object> object;
  Rect rect;                 // screen pixels from the top-left
  Vec2 scale{1, 1};          // screen pixels per canvas unit inside this object
  std::optional<Rect> clip;  // the masks above it, intersected
  Color tint{1, 1, 1, 1};    // the button tints on and above it
  bool raycastTarget = false;
};

// The overlap of two rectangles (empty when they do not meet).
Rect intersect(const Rect& a, const Rect& b);
// The point lies in the rectangle (its left and top edges included, right and bottom not).
inline bool inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

}  // namespace rd
