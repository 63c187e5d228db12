#pragma once
// The widget components of each laid-out object, found once and kept while the object's components
// stay the same: looking every type up on every widget, twice a frame, cost more than the layout.
// Enabled flags are not kept; callers read them when they use a part.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rd {

class Object;
class Button;
class Canvas;
class GridLayout;
class RectMask;
class RectTransform;
class ScrollView;
class Slider;
class UiGraphic;

struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  GridLayout* grid = nullptr;
  Slider* slider = nullptr;
  Button* button = nullptr;
  RectMask* mask = nullptr;
  ScrollView* scroll = nullptr;
  std::vector<UiGraphic*> graphics;  // in component order, the order they draw in
};

class UiPartsCache {
public:
  const UiParts& of(const Object& o);
  // Forgets the objects not asked about since the last sweep.
  void sweep();

private:
  struct Entry {
    std::vector<std::uint64_t> components;  // handle ids, so a new component at an old address differs
    UiParts parts;
    bool used = false;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace rd
