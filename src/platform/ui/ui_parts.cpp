/*
 * Finds an object's widget components once and reuses them while its component list holds the same
 * ids in the same order. A lookup marks its entry as used; the sweep drops unmarked entries and
 * clears the marks for the next round.
 */
#include "platform/ui/ui_parts.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_graphic.h"

namespace rd {

namespace {

// Index in the high 32 bits, generation in the low: index 2 with generation 3 gives 0x200000003.
std::uint64_t idOf(const Handled& h) { return (std::uint64_t{h.handleIndex()} << 32) | h.handleGeneration(); }

bool same(const std::vector<std::uint64_t>& ids, const Object& o) {
  const auto& components = o.components();
  if (ids.size() != components.size()) return false;
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] != idOf(*components[i])) return false;
  return true;
}

// The first component of each kind, as getComponent would find it.
template <class T>
void keepFirst(T*& slot, Component* c) {
  if (!slot) slot = dynamic_cast<T*>(c);
}

}  // namespace

const UiParts& UiPartsCache::of(const Object& o) {
  Entry& e = entries_[idOf(o)];
  e.used = true;
  // A new entry has no ids, so it matches only an object without components, whose empty parts are
  // already right.
  if (same(e.components, o)) return e.parts;
  e.components.clear();
  e.parts = {};
  for (const auto& owned : o.components()) {
    Component* c = owned.get();
    e.components.push_back(idOf(*c));
    keepFirst(e.parts.rect, c);
    keepFirst(e.parts.canvas, c);
    keepFirst(e.parts.grid, c);
    keepFirst(e.parts.slider, c);
    keepFirst(e.parts.button, c);
    keepFirst(e.parts.mask, c);
    keepFirst(e.parts.scroll, c);
    if (auto* g = dynamic_cast<UiGraphic*>(c)) e.parts.graphics.push_back(g);
  }
  return e.parts;
}

void UiPartsCache::sweep() {
  // Erase before clearing the marks, or every entry would look unused. References handed out for
  // erased entries dangle from here on.
  std::erase_if(entries_, [](const auto& kv) { return !kv.second.used; });
  for (auto& [id, e] : entries_) e.used = false;
}

}  // namespace rd
