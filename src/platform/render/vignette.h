#pragma once
// A camera effect that darkens the screen towards its edges: at 0.15 the corners are shaded, and
// as the intensity rises the dark closes in until, at 1, the whole view is dark.
#include "platform/core/registry.h"

namespace rd {

class Renderer;

class Vignette : public Component {
public:
  static void describe(TypeBuilder<Vignette>& t);

  static constexpr float kOpen = 0.15f;
  float intensity = kOpen;  // 0.15 open .. 1 closed
  Color color{0, 0, 0, 1};

  // Drawn over the frame by the render module when this is on the main camera's object.
  void drawOver(Renderer& renderer) const;
};

}  // namespace rd
