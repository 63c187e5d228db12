#pragma once
// Lays out the active children of its object in a grid of equal cells, row by row from the
// top-left (item pages). `columns` fixes the number of columns, or `rows` the number of rows (the
// grid then grows to the right); with neither, as many columns fit as the width allows. Along an
// axis where its anchors meet, the object takes the size of the grid, so a scroll view knows how
// far its content reaches.
#include "platform/core/registry.h"
#include "platform/ui/ui_node.h"

namespace rd {

class RectTransform;

class GridLayout : public Component {
public:
  static void describe(TypeBuilder<GridLayout>& t);

  Vec2 cellSize{100, 100};  // canvas units
  Vec2 spacing{0, 0};       // canvas units between cells
  int columns = 0;
  int rows = 0;

  struct Shape {
    int columns = 1, rows = 0;
    bool rowMajor = true;  // cells run along rows first
  };
  // The grid for `count` children in a width of `widthUnits` canvas units.
  Shape shape(int count, float widthUnits) const;
  // Canvas units the grid covers.
  Vec2 extent(const Shape& s) const;
  // Takes the grid's size along the axes where `rect`'s anchors meet; true when that changed it.
  bool fit(RectTransform& rect, const Shape& s) const;
  // The box of cell `index` inside `box`, at `scale` pixels per canvas unit.
  UiBox cell(const UiBox& box, Vec2 scale, int index, const Shape& s) const;
};

}  // namespace rd
