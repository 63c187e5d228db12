#pragma once
// A plain colour over the whole view, above the scene and its camera effects: set its alpha to fade
// the screen to black and back.
#include "platform/core/registry.h"

#include <vector>

namespace rd {

class FullScreenImage : public Component {
public:
  static void describe(TypeBuilder<FullScreenImage>& t);

  Color color{0, 0, 0, 0};  // clear until a fade sets it, so a forgotten image hides nothing
  int sortingOrder = 0;  // among full-screen images, higher draws over lower

  // The enabled images of the running engine's scene, lowest sorting order first.
  static std::vector<FullScreenImage*> visible();

  ~FullScreenImage() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace rd
