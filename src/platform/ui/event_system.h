#pragma once
// Sends the pointers to the widgets. A press goes to the nearest object, from the topmost widget
// under the pointer up to its canvas, with a component that takes presses; its release goes to the
// same object wherever the pointer is then, and a release over that same object is a click. A press
// that moves beyond the drag threshold becomes a drag of the nearest object that takes drags (a
// scroll view), and then it is no click. Each pointer (the primary one and every further finger)
// is followed on its own.
#include <map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/pointer_handler.h"

namespace rd {

class Object;
class UiLayout;

// One pointer as the input has it this frame.
struct PointerSample {
  int id = PointerData::kPrimary;
  Vec2 position{0, 0};
  bool down = false;  // went down this frame
  bool held = false;
};

class EventSystem {
public:
  static constexpr float kDragThreshold = 10;  // pixels a press moves before it becomes a drag

  void process(const std::vector<PointerSample>& pointers, const UiLayout& layout);
  // Mouse wheel over a scroll view.
  void scroll(Vec2 notches, Vec2 at, const UiLayout& layout);
  // The primary pointer's press (held, or released this frame) began on a widget.
  bool primaryOnUi() const { return onUi(PointerData::kPrimary); }
  // The press of pointer `id` (held, or released this frame) began on a widget.
  bool onUi(int id) const {
    auto it = onUi_.find(id);
    return it != onUi_.end() && it->second;
  }
  void clear();

private:
  struct Press {
    Ref<Object> press, drag;
    Vec2 pressPosition{0, 0}, last{0, 0};
    bool onUi = false;
    bool dragging = false;
    bool clickable = true;
  };
  void begin(const PointerSample& s, const UiLayout& layout);
  void follow(const PointerSample& s, Press& p, const UiLayout& layout);

  std::map<int, Press> presses_;
  std::map<int, bool> onUi_;  // this frame's pointers with a press
};

}  // namespace rd
