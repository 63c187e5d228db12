#pragma once
// A small level bar in the world, e.g. the health of a crate: an outlined track with a filled
// part, hung a fixed distance above its object and always level and the same size, however the
// object turns or is scaled. It shows only while the level is between empty and full: it fades in
// when the level first drops below full and fades out when it is full or empty again.
#include "platform/core/registry.h"
#include "platform/render/drawable.h"

namespace rd {

class BarRenderer : public Drawable {
public:
  static void describe(TypeBuilder<BarRenderer>& t);

  Vec2 offset{0, 1};            // world units from the object's position to the bar's centre
  Vec2 size{1.8f, 0.3f};        // world units
  Color fillColor{0.36f, 0.85f, 0.42f, 1};   // the part that is left
  Color lowColor{0.93f, 0.26f, 0.24f, 1};    // the fill blends to this as the level drops
  Color trackColor{0.12f, 0.12f, 0.14f, 0.85f};
  float fadeSeconds = 0.25f;    // seconds of game time to fade in or out

  float fill() const { return fill_; }
  // The level, 0..1 (clamped).
  void setFill(float level);
  // 0..1: how much of the bar shows now.
  float opacity() const;

  void draw(const DrawContext& context) override;

private:
  bool wanted() const { return fill_ > 0.0f && fill_ < 1.0f; }

  float fill_ = 1;
  double fadeStartedAt_ = -1e9;  // seconds of game time when the bar last started to show or hide
  float opacityAtFadeStart_ = 0;
};

}  // namespace rd
