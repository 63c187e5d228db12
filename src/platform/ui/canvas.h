#pragma once
// The root of a screen of widgets. Everything below it is laid out on the whole screen and drawn
// over the world; switching the canvas off hides it and its widgets stop taking the pointer. Sizes
// below it are canvas units: the screen is `referenceResolution` units, matched to the screen's
// width, height or a blend of both (`matchWidthOrHeight`), so a layout keeps its look on any screen.
// With `expand` the whole reference always fits instead: the canvas grows along the screen's
// longer side, so a layout made for a landscape screen stays whole on a square or upright one.
// A canvas inside another is only a switch for its part of the tree.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/core/registry.h"

namespace rd {

class Canvas : public Component {
public:
  static void describe(TypeBuilder<Canvas>& t);

  Vec2 referenceResolution{1280, 720};  // canvas units the layout is made for
  float matchWidthOrHeight = 0.5f;      // 0 keeps the width, 1 the height, between blends them
  bool expand = false;                  // fit the whole reference; matchWidthOrHeight is not used
  int sortingOrder = 0;                 // higher canvases draw over lower ones and take the pointer first

  // Pixels per canvas unit on a screen of `screen` pixels.
  float scaleFor(glm::ivec2 screen) const;

  // The engine's enabled canvases that are not inside another, lowest sorting order first.
  static std::vector<Canvas*> roots(const Engine& engine);

  ~Canvas() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace rd
