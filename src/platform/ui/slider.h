#pragma once
// A slider: a value between `minValue` and `maxValue` that the pointer sets by pressing and
// dragging along its track. It stretches `fillRect` from the start of the track to the value and
// places `handleRect` at the value (through their anchors); the handle's parent is the track, or
// the slider itself without a handle. A change of value calls `onValueChanged` once: bindings
// marked "value": true receive the new value, the others their own argument.
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace rd {

class Slider : public Component, public PointerHandler {
public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  static void describe(TypeBuilder<Slider>& t);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event onValueChanged;

  // Within [minValue, maxValue], rounded when wholeNumbers is set.
  float value() const;
  // Calls onValueChanged when the value read afterwards differs from the one before.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0 at the start of the track, 1 at its end.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  // Puts the fill and the handle where the value is; the layout calls it before the slider's children.
  void arrangeParts();

  bool takesPress() const override { return true; }
  bool takesDrag() const override { return true; }
  bool dragsAtOnce() const override { return true; }
  void pointerDown(const PointerData& p) override { followPointer(p.position); }
  void drag(const PointerData& p) override { followPointer(p.position); }

private:
  float limited(float v) const;
  void followPointer(Vec2 pixel);
  float value_ = 0;  // as set; read through value(), so data may set it before the limits
};

template <>
struct EnumNames<Slider::Direction> {
  static const std::vector<std::string>& names();
};

}  // namespace rd
