/*
 * Keeps one process-wide list of enabled canvases and works out how many pixels a canvas unit
 * takes. Canvases join the list in onEnable() and leave it in onDisable() or on destruction, as it
 * holds plain pointers; roots() then filters it by engine and nesting and sorts what is left.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/enabled_list.h"

namespace rd {

namespace {

EnabledList<Canvas>& enabledCanvases() {
  static EnabledList<Canvas> list;
  return list;
}

}  // namespace

void Canvas::describe(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("expand", &Canvas::expand)
      .field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFor(glm::ivec2 screen) const {
  // A size of zero or less has no usable logarithm, so the scale falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blended in log space, so that halfway between two scales is their geometric mean.
  float byWidth = std::log2(screen.x / referenceResolution.x);
  float byHeight = std::log2(screen.y / referenceResolution.y);
  // The smaller scale is the one at which both reference sides still fit.
  if (expand) return std::exp2(std::min(byWidth, byHeight));
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1280 x 720 reference, a 2560 x 720 screen gives logs 1 and 0; a match of 0.5 yields
  // 2^0.5, about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

std::vector<Canvas*> Canvas::roots(const Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : enabledCanvases().items()) {
    if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
    Object* parent = c->object().parent();
    if (parent && parent->getComponentInParent<Canvas>()) continue;
    out.push_back(c);
  }
  // Stable, so canvases with equal orders keep their order in the list from one call to the next.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Canvas::~Canvas() { enabledCanvases().remove(this); }
void Canvas::onEnable() { enabledCanvases().add(this); }
void Canvas::onDisable() { enabledCanvases().remove(this); }

}  // namespace rd
