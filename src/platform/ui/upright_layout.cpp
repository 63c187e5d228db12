/*
 * Switches a widget between its captured landscape place and an upright one. Awake records the
 * landscape values; enabling and each late update then compare the screen's shape with the last
 * one put, and write only when it differs. Values that other code sets in between therefore last
 * until the next turn.
 */
#include "platform/ui/upright_layout.h"

#include "platform/core/object.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace rd {

void UprightLayout::describe(TypeBuilder<UprightLayout>& t) {
  t.field("anchoredPosition", &UprightLayout::anchoredPosition)
      .field("sizeDelta", &UprightLayout::sizeDelta)
      .field("scale", &UprightLayout::scale)
      .field("cellSize", &UprightLayout::cellSize)
      .field("columns", &UprightLayout::columns);
}

void UprightLayout::awake() {
  auto* rect = object().getComponent<RectTransform>();
  // Without a RectTransform nothing is captured, and apply() does nothing from then on.
  if (!rect) return;
  const Vec3 s = object().localScale();
  landscape_ = {rect->anchoredPosition, rect->sizeDelta, {s.x, s.y}};
  if (const auto* grid = object().getComponent<GridLayout>()) {
    landscape_.cellSize = grid->cellSize;
    landscape_.columns = grid->columns;
  }
  captured_ = true;
}

void UprightLayout::apply() {
  if (!captured_) return;
  const glm::ivec2 screen = screenSize();
  // A square screen counts as landscape. As upright_ starts false, a landscape start writes
  // nothing.
  const bool upright = screen.y > screen.x;
  if (upright == upright_) return;
  upright_ = upright;
  if (!upright) return put(landscape_);
  // Starting from the landscape place gives each kept value its fallback: a cellSize of {kKeep,
  // 200} over {100, 150} becomes {100, 200}.
  Place place = landscape_;
  auto pick = [](float value, float fallback) { return value == kKeep ? fallback : value; };
  place.anchoredPosition = {pick(anchoredPosition.x, place.anchoredPosition.x), pick(anchoredPosition.y, place.anchoredPosition.y)};
  place.sizeDelta = {pick(sizeDelta.x, place.sizeDelta.x), pick(sizeDelta.y, place.sizeDelta.y)};
  if (scale != kKeep) place.scale = {scale, scale};
  place.cellSize = {pick(cellSize.x, place.cellSize.x), pick(cellSize.y, place.cellSize.y)};
  if (columns != static_cast<int>(kKeep)) place.columns = columns;
  put(place);
}

void UprightLayout::put(const Place& place) {
  auto* rect = object().getComponent<RectTransform>();
  if (!rect) return;
  rect->anchoredPosition = place.anchoredPosition;
  rect->sizeDelta = place.sizeDelta;
  // Only x and y are swapped; z keeps its current value.
  const Vec3 s = object().localScale();
  object().setLocalScale({place.scale.x, place.scale.y, s.z});
  if (auto* grid = object().getComponent<GridLayout>()) {
    grid->cellSize = place.cellSize;
    grid->columns = place.columns;
  }
}

}  // namespace rd
