/*
 * Keeps a raw number, reads it through the limits and maps it to a 0..1 position along the track.
 * A press or drag passes through followPointer, setNormalizedValue and setValue, which fires the
 * event on a change. The fill and handle follow only when arrangeParts next rewrites their
 * anchors, and the pointer is measured against the rectangle of the last layout.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace rd {

const std::vector<std::string>& EnumNames<Slider::Direction>::names() {
  static const std::vector<std::string> n{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
  return n;
}

void Slider::describe(TypeBuilder<Slider>& t) {
  t.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .property<float>("value", [](const Slider& s) { return s.value(); },
                       [](Slider& s, const float& v) { s.setValueWithoutNotify(v); });
}

// The limits may be given in either order. NaN is replaced first because clamp would let it
// through.
float Slider::limited(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return limited(value_); }

// Stored unlimited: 5 reads as 1 while maxValue is 1, and as 5 once maxValue is raised to 10.
void Slider::setValueWithoutNotify(float v) { value_ = v; }

void Slider::setValue(float v) {
  float before = value();
  value_ = limited(v);
  // Compares the values as read, so replacing a raw 3 by 1 under a maximum of 1 fires nothing.
  if (value() != before) onValueChanged.invokeWith(value());
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero.
  if (maxValue == minValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::arrangeParts() {
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  float t = normalizedValue();
  // A value at 0.25 fills anchors 0 to 0.25, or 0.75 to 1 when reversed.
  float at = reversed ? 1 - t : t;
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin[axis] = reversed ? at : 0;
    fill->anchorMax[axis] = reversed ? 1 : at;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
}

void Slider::followPointer(Vec2 pixel) {
  if (!interactable) return;
  const RectTransform* track = object().getComponent<RectTransform>();
  if (const RectTransform* handle = handleRect.get(); handle && handle->object().parent())
    if (const auto* parent = handle->object().parent()->getComponent<RectTransform>()) track = parent;
  if (!track) return;
  const Rect& r = track->screenRect();
  float t = 0;
  // On a track starting at x 100 and 200 wide, pixel 150 gives 0.25 left to right and 0.75 right
  // to left. Screen y counts down, so BottomToTop measures from the lower edge.
  switch (direction) {
    case Direction::LeftToRight: t = r.w > 0 ? (pixel.x - r.x) / r.w : 0; break;
    case Direction::RightToLeft: t = r.w > 0 ? (r.x + r.w - pixel.x) / r.w : 0; break;
    case Direction::BottomToTop: t = r.h > 0 ? (r.y + r.h - pixel.y) / r.h : 0; break;
    case Direction::TopToBottom: t = r.h > 0 ? (pixel.y - r.y) / r.h : 0; break;
  }
  setNormalizedValue(t);
}

}  // namespace rd
