/*
 * Draws a level bar as two screen-aligned rectangles, a track and a coloured fill inside it, both
 * faded by one opacity. The opacity is not stored: it is computed from the game clock and from the
 * time and value at which setFill last started a fade. No update step is needed for the fade to
 * progress.
 */
#include "platform/render/bar_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/color.h"
#include "platform/render/renderer.h"
#include "platform/render/vertex.h"

namespace rd {
namespace {
// Pixels of track left around the fill at any zoom.
constexpr float kBorderPixels = 2;
}  // namespace

void BarRenderer::describe(TypeBuilder<BarRenderer>& t) {
  t.field("offset", &BarRenderer::offset)
      .field("size", &BarRenderer::size)
      .field("fillColor", &BarRenderer::fillColor)
      .field("lowColor", &BarRenderer::lowColor)
      .field("trackColor", &BarRenderer::trackColor)
      .field("fadeSeconds", &BarRenderer::fadeSeconds)
      .field("sortingOrder", &BarRenderer::sortingOrder);
}

void BarRenderer::setFill(float level) {
  // Both are read before fill_ changes, as they depend on it. A bar refilled 0.1 s into a 0.25 s
  // fade-in from 0 has opacity 0.4 and fades out from there instead of jumping to 1.
  const bool wasWanted = wanted();
  const float from = opacity();
  fill_ = std::clamp(level, 0.0f, 1.0f);
  if (wanted() == wasWanted) return;
  opacityAtFadeStart_ = from;
  fadeStartedAt_ = engine().time().time;
}

float BarRenderer::opacity() const {
  const float target = wanted() ? 1.0f : 0.0f;
  if (fadeSeconds <= 0) return target;
  const float t = std::clamp(static_cast<float>(engine().time().time - fadeStartedAt_) / fadeSeconds, 0.0f, 1.0f);
  return opacityAtFadeStart_ + (target - opacityAtFadeStart_) * t;
}

void BarRenderer::draw(const DrawContext& context) {
  const float alpha = opacity();
  if (alpha <= 0) return;
  const Vec3 at = object().position();
  const glm::vec2 centre = context.worldToScreen.apply({at.x + offset.x, at.y + offset.y});
  const float w = size.x * context.pixelsPerUnit, h = size.y * context.pixelsPerUnit;
  const Rect track{centre.x - w / 2, centre.y - h / 2, w, h};
  context.renderer.fillRect(track, withAlpha(trackColor, trackColor.a * alpha));
  // For w = 90 the inner width is 86, and a fill of 0.5 draws 43 pixels. The floor of 0 covers a
  // bar narrower than its two borders.
  const float inner = std::max(0.0f, w - 2 * kBorderPixels);
  const Rect level{track.x + kBorderPixels, track.y + kBorderPixels, inner * fill_, std::max(0.0f, h - 2 * kBorderPixels)};
  const Color colour = lerp(lowColor, fillColor, fill_);
  context.renderer.fillRect(level, withAlpha(colour, colour.a * alpha));
}

}  // namespace rd
