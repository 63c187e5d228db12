/*
 * Keeps one process-wide list of enabled images, which components join and leave through their
 * enable, disable and destroy calls. Each query filters that list by engine and sorts the result.
 */
#include "platform/render/full_screen_image.h"

#include "platform/core/engine.h"
#include "platform/render/enabled_list.h"

#include <algorithm>

namespace rd {
namespace {

EnabledList<FullScreenImage>& enabledImages() {
  static EnabledList<FullScreenImage> list;
  return list;
}

}  // namespace

void FullScreenImage::describe(TypeBuilder<FullScreenImage>& t) {
  t.field("color", &FullScreenImage::color);
  t.field("sortingOrder", &FullScreenImage::sortingOrder);
}

std::vector<FullScreenImage*> FullScreenImage::visible() {
  std::vector<FullScreenImage*> out;
  if (!Engine::hasCurrent()) return out;
  for (FullScreenImage* image : enabledImages().items())
    if (&image->engine() == &Engine::current() && image->isActiveAndEnabled()) out.push_back(image);
  // The stable sort leaves images of equal order as they were enabled, so the later one comes
  // after.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// Removing an item that is not listed does nothing, so this may follow onDisable.
FullScreenImage::~FullScreenImage() { enabledImages().remove(this); }
void FullScreenImage::onEnable() { enabledImages().add(this); }
void FullScreenImage::onDisable() { enabledImages().remove(this); }

}  // namespace rd
