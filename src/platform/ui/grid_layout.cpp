/*
 * Works out a grid's shape from the child count and width, then its total size and the pixel box
 * of each cell. The Shape from shape() is handed to extent(), fit() and cell(), so they agree on
 * line length and fill order.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace rd {

void GridLayout::describe(TypeBuilder<GridLayout>& t) {
  t.field("cellSize", &GridLayout::cellSize)
      .field("spacing", &GridLayout::spacing)
      .field("columns", &GridLayout::columns)
      .field("rows", &GridLayout::rows);
}

GridLayout::Shape GridLayout::shape(int count, float widthUnits) const {
  // Division rounded up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
  auto lines = [count](int across) { return across > 0 ? (count + across - 1) / across : 0; };
  if (columns > 0) return {columns, lines(columns), true};
  if (rows > 0) return {lines(rows), rows, false};
  float pitch = cellSize.x + spacing.x;
  // The last cell has no gap after it, so one spacing is added to the width: cells of 100 with
  // gaps of 10 in 320 units give 330 / 110 = 3.
  int fit = pitch > 0 ? static_cast<int>(std::floor((widthUnits + spacing.x) / pitch)) : 1;
  int across = std::max(1, fit);
  return {across, lines(across), true};
}

Vec2 GridLayout::extent(const Shape& s) const {
  auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  return {span(s.columns, cellSize.x, spacing.x), span(s.rows, cellSize.y, spacing.y)};
}

bool GridLayout::fit(RectTransform& rect, const Shape& s) const {
  Vec2 size = extent(s);
  bool changed = false;
  for (int axis = 0; axis < 2; ++axis) {
    // Where the anchors differ the size also depends on the parent, so that axis is left alone.
    if (rect.anchorMin[axis] != rect.anchorMax[axis] || rect.sizeDelta[axis] == size[axis]) continue;
    rect.sizeDelta[axis] = size[axis];
    changed = true;
  }
  return changed;
}

UiBox GridLayout::cell(const UiBox& box, Vec2 scale, int index, const Shape& s) const {
  int across = s.rowMajor ? std::max(1, s.columns) : std::max(1, s.rows);
  // With 3 cells to a line, index 5 is column 2, row 1 when rows fill first, and column 1, row 2
  // when columns do.
  int column = s.rowMajor ? index % across : index / across;
  int row = s.rowMajor ? index / across : index % across;
  Vec2 size = cellSize * scale;
  Vec2 pitch = (cellSize + spacing) * scale;
  // The box's y grows upwards, so rows are counted down from its upper edge.
  float top = box.max().y - row * pitch.y;
  return {{box.min.x + column * pitch.x, top - size.y}, size};
}

}  // namespace rd
