#pragma once
// The layout of a widget inside its parent's rectangle: anchors, pivot, position and size, in
// canvas units (the canvas scales them to pixels). Anchors and pivot count from the bottom-left,
// y up. The object's local scale scales the widget about its pivot; its rotation is not used.
// An object under a canvas without one fills its parent.
#include <nlohmann/json_fwd.hpp>

#include "platform/core/registry.h"
#include "platform/ui/ui_node.h"

namespace rd {

class RectTransform : public Component {
public:
  static void describe(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin{0.5f, 0.5f};   // fractions of the parent's rect
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};       // fraction of its own rect
  Vec2 anchoredPosition{0, 0};  // canvas units from the anchors' reference point to the pivot
  Vec2 sizeDelta{100, 100};     // canvas units added to the span between the anchors

  // Its box inside `parent`, where one canvas unit is `scale` pixels, with its own scale applied.
  UiBox place(const UiBox& parent, Vec2 scale) const;

  // Screen pixels from the top-left where the last layout put it (empty before).
  const Rect& screenRect() const { return screenRect_; }
  // Pixels per canvas unit of its parent at the last layout.
  Vec2 parentScale() const { return parentScale_; }
  // Moves it by `pixels` on screen (y down), as a drag does.
  void moveByPixels(Vec2 pixels);

  void dumpState(nlohmann::json& out) const override;  // "screenRect": [x, y, w, h]

private:
  friend class UiLayout;
  Rect screenRect_;
  Vec2 parentScale_{1, 1};
};

}  // namespace rd
