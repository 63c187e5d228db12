#pragma once
// Base of the widgets that draw something in their rectangle: images and text labels.
#include "platform/core/registry.h"
#include "platform/ui/ui_node.h"

namespace rd {

class Renderer;

class UiGraphic : public Component {
public:
  // Whether the pointer hits it: a hit widget is "under the pointer" and keeps presses from the world.
  bool raycastTarget = true;

  virtual void draw(Renderer& renderer, const UiNode& node) const = 0;
};

}  // namespace rd
