#pragma once
// An orthographic 2D camera: it looks down the z axis at its x and y, shows `orthographicSize`
// world units above and below its centre, and clears the screen to its background colour.
// The main camera (the one tagged "MainCamera", else the first enabled one) is what the screen shows.
#include "platform/core/registry.h"
#include "platform/render/ortho_view.h"

namespace rd {

class Camera : public Component {
public:
  static void describe(TypeBuilder<Camera>& t);

  float orthographicSize = 5;                    // half the view height, world units
  Color backgroundColor{0.53f, 0.75f, 0.92f, 1};  // a clear sky

  // The main camera of the running engine's scene; null when there is none.
  static Camera* main();

  // The screen it draws to, in pixels (1280x720 when nothing is drawing).
  glm::ivec2 pixelSize() const;
  float aspect() const { return view().aspect(); }
  OrthoView view() const;

  // Pixels from the top-left of the screen.
  Vec2 worldToScreen(const Vec3& world) const;
  // The world point under a pixel, on the z = 0 plane.
  Vec3 screenToWorld(Vec2 pixels) const;
  // Viewport coordinates run 0..1 from the bottom-left corner to the top-right.
  Vec2 worldToViewport(const Vec3& world) const;
  Vec3 viewportToWorld(Vec2 viewport) const;

  ~Camera() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace rd
