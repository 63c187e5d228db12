/*
 * Walks the objects under each canvas depth first and records a flat list of nodes that drawing
 * and hit tests read afterwards. A build makes one pass, lets scroll views close their gaps, and
 * makes a second pass if any content moved. Boxes stay y-up during the walk and are flipped to
 * y-down screen rectangles when stored.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/color.h"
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

// The part if it takes part now: enabled and not on its way out.
template <class T>
T* live(T* part) {
  return part && part->enabled() && !part->destroying() ? part : nullptr;
}

bool catchesPointer(const UiParts& parts) {
  return std::any_of(parts.graphics.begin(), parts.graphics.end(),
                     [](const UiGraphic* g) { return live(g) && g->raycastTarget; });
}

// Counts by the same test that visit uses to hand out cells, so the grid's shape and the cell
// indices agree.
int activeChildren(const Object& o) {
  return static_cast<int>(
      std::count_if(o.children().begin(), o.children().end(), [](const Object* c) { return c->activeSelf(); }));
}

// A box 100 wide scaled by 0.5 becomes 50 wide and starts 25 further in.
UiBox scaledAboutCentre(const UiBox& box, Vec2 scale) {
  Vec2 size = box.size * scale;
  return {box.min + (box.size - size) * 0.5f, size};
}

}  // namespace

void UiLayout::build(const Engine& engine, glm::ivec2 screen) {
  pass(engine, screen);
  // A content moved to close a gap is laid out again where it now is.
  if (closeScrollGaps()) pass(engine, screen);
  parts_.sweep();
}

void UiLayout::pass(const Engine& engine, glm::ivec2 screen) {
  nodes_.clear();
  // Set before the walk because toScreen needs it to flip y.
  screenHeight_ = static_cast<float>(screen.y);
  UiBox whole{{0, 0}, Vec2(screen)};
  for (Canvas* canvas : Canvas::roots(engine)) {
    float s = canvas->scaleFor(screen);
    // The canvas receives the whole screen as its cell, so its own anchors do not place it.
    visit(canvas->object(), whole, {s, s}, std::nullopt, kWhite, &whole);
  }
}

// Places one object, records its node, then descends. A given cell overrides the object's anchors;
// without a cell or a RectTransform it takes the parent's box. An inactive object or a disabled
// canvas drops its whole subtree.
void UiLayout::visit(Object& o, const UiBox& parent, Vec2 parentScale, const std::optional<Rect>& clip,
                     const Color& parentTint, const UiBox* cell) {
  if (!o.activeSelf()) return;
  const UiParts& parts = parts_.of(o);
  if (parts.canvas && !parts.canvas->enabled()) return;
  RectTransform* rect = parts.rect;
  Vec2 own{1, 1};
  if (rect) own = glm::abs(Vec2(o.localScale()));
  Vec2 scale = parentScale * own;
  UiBox box = cell ? scaledAboutCentre(*cell, own) : rect ? rect->place(parent, parentScale) : parent;

  GridLayout* grid = live(parts.grid);
  GridLayout::Shape shape;
  if (grid) {
    // The grid is given its width in its own units, or 0 when it is scaled to nothing.
    shape = grid->shape(activeChildren(o), scale.x > 0 ? box.size.x / scale.x : 0);
    // When fit reports a change, the box worked out above is stale and is placed again before the
    // children use it. In a cell, the outer grid decides the size.
    if (rect && !cell && grid->fit(*rect, shape)) box = rect->place(parent, parentScale);
  }
  // Must run before the children are visited, since it rewrites the anchors their place call
  // reads.
  if (Slider* slider = live(parts.slider)) slider->arrangeParts();
  Color tint = parentTint;
  if (const Button* button = live(parts.button)) tint = tint * button->tint();

  Rect screen = toScreen(box);
  if (rect) {
    rect->screenRect_ = screen;
    rect->parentScale_ = parentScale;
  }
  // Added before the children, so they draw over it. It carries the inherited clip: a mask cuts
  // its children, not itself.
  nodes_.push_back({&o, screen, scale, clip, tint, catchesPointer(parts)});

  std::optional<Rect> childClip = clip;
  if (live(parts.mask)) childClip = clip ? intersect(*clip, screen) : screen;
  int index = 0;
  for (Object* child : o.children()) {
    // A button inside a button is a control of its own: the outer one's pressed or disabled look
    // is not its state.
    const Color& childTint = live(parts_.of(*child).button) ? parentTint : tint;
    // Inactive children take no index, so the next active one moves up into the cell.
    if (!grid || !child->activeSelf()) {
      visit(*child, box, scale, childClip, childTint, nullptr);
      continue;
    }
    UiBox c = grid->cell(box, scale, index++, shape);
    visit(*child, box, scale, childClip, childTint, &c);
  }
}

bool UiLayout::closeScrollGaps() {
  bool moved = false;
  for (const UiNode& node : nodes_) {
    Object* o = node.object.get();
    const ScrollView* view = o ? live(parts_.of(*o).scroll) : nullptr;
    RectTransform* content = view ? view->content.get() : nullptr;
    // Content missing from this pass has no current rectangle to correct.
    if (!content || !find(&content->object())) continue;
    Rect window = node.rect;
    if (const RectTransform* port = view->viewport.get(); port && find(&port->object())) window = port->screenRect();
    Vec2 d = view->gapCorrection(window);
    // The tolerance keeps rounding errors from forcing a second pass.
    if (std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f) continue;
    content->moveByPixels(d);
    moved = true;
  }
  return moved;
}

Rect UiLayout::toScreen(const UiBox& box) const {
  // On a screen 720 high, a box from y 100 to 150 gets its top at 570.
  return {box.min.x, screenHeight_ - box.max().y, box.size.x, box.size.y};
}

// The pointer refers into the node list, so it holds only until the next build or clear.
const UiNode* UiLayout::find(const Object* object) const {
  for (const UiNode& n : nodes_)
    if (n.object.get() == object) return &n;
  return nullptr;
}

bool UiLayout::hits(const UiNode& node, Vec2 pixel) {
  if (!node.raycastTarget || !inside(node.rect, pixel) || (node.clip && !inside(*node.clip, pixel))) return false;
  const Object* o = node.object.get();
  // Asked again here because the object may have been destroyed or switched off since the layout.
  return o && o->activeInHierarchy();
}

std::vector<Object*> UiLayout::targetsAt(Vec2 pixel) const {
  std::vector<Object*> out;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (hits(*it, pixel)) out.push_back(it->object.get());
  return out;
}

Object* UiLayout::topmostAt(Vec2 pixel) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (hits(*it, pixel)) return it->object.get();
  return nullptr;
}

}  // namespace rd
