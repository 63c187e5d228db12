#pragma once
// Immediate-mode text on top of the frame: code calls label() during the frame and the text is
// drawn once, after everything else, when the frame ends.
#include "platform/render/text_style.h"
#include "platform/render/vertex.h"

#include <string>
#include <vector>

namespace rd {

class Renderer;

class TextOverlay {
public:
  // Queues `utf8` for this frame, set in `area` (screen pixels from the top-left).
  void label(const Rect& area, std::string utf8, const TextStyle& style = {});
  void drawAndClear(Renderer& renderer);
  void clear() { labels_.clear(); }
  size_t pending() const { return labels_.size(); }

private:
  struct Label {
    Rect area;
    std::string text;
    TextStyle style;
  };
  std::vector<Label> labels_;
};

}  // namespace rd
