/*
 * Queues labels and draws them in call order, so later ones land on top, then empties the queue
 * for reuse.
 */
#include "platform/render/text_overlay.h"

#include "platform/render/renderer.h"

namespace rd {

void TextOverlay::label(const Rect& area, std::string utf8, const TextStyle& style) {
  labels_.push_back({area, std::move(utf8), style});
}

void TextOverlay::drawAndClear(Renderer& renderer) {
  for (const Label& label : labels_) renderer.drawText(label.text, label.area, label.style);
  labels_.clear();
}

}  // namespace rd
