#pragma once
// A background that fills the screen: every frame its scale becomes the screen's size in world
// units times `offset`, so a unit-sized sprite covers the view (the camera sits on the origin).
#include "platform/core/registry.h"

namespace rd {

class SpriteScaler : public Behaviour {
public:
  static void describe(TypeBuilder<SpriteScaler>& t);

  float offset = 1;  // times the screen's size

  // The screen's width and height in world units, for a camera centred on the origin.
  static Vec2 screenSize();

  void start() override { update(); }
  void update() override;
};

}  // namespace rd
