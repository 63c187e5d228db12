/*
 * Turns the visible shape of a sprite into paths for a polygon collider on the same object. The
 * pixels come from the installed source; until there is one, spritePixelsOf returns nothing and
 * generate fails with a log line. Otherwise generate limits its settings to usable ranges, and
 * outlineFromPixels traces, simplifies and converts to local units.
 */
#include "platform/physics/outline_collider.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/geometry/outline_trace.h"
#include "platform/physics/geometry/simplify.h"
#include "platform/physics/polygon_collider.h"

namespace rd {

namespace {
// Built on first use, so a source can be installed even during static initialisation.
SpritePixelSource& pixelSource() {
  static SpritePixelSource source;
  return source;
}
}  // namespace

void setSpritePixelSource(SpritePixelSource source) { pixelSource() = std::move(source); }

std::optional<SpritePixels> spritePixelsOf(const Object& object) {
  if (!pixelSource()) return std::nullopt;
  return pixelSource()(object);
}

std::vector<geometry::Path> outlineFromPixels(const SpritePixels& pixels, const OutlineOptions& options) {
  // The negated comparison turns away NaN as well as zero, which would spoil the division below.
  if (pixels.width <= 0 || pixels.height <= 0 || !(pixels.pixelsPerUnit > 0.0f)) return {};
  const geometry::TracedOutline traced =
      geometry::traceOutline({pixels.rgba, pixels.width, pixels.height, 0}, {options.alphaThreshold, options.minArea});
  const float ppu = pixels.pixelsPerUnit;
  // The pivot's y counts from the bottom, rows from the top. In a 100 by 200 image, pivot (0.5,
  // 0.25) is pixel (50, 150); at 100 pixels per unit, pixel (50, 50) then becomes (0, 1).
  const Vec2 pivot(pixels.pivot.x * float(pixels.width), (1.0f - pixels.pivot.y) * float(pixels.height));
  std::vector<geometry::Path> out;
  for (const auto& loop : traced.outlines) {
    geometry::Path simple = geometry::simplifyToBudget(loop, options.maxPointsPerPath, options.tolerance);
    // Pixels run down from the top-left; local units run up from the pivot.
    for (Vec2& p : simple) p = Vec2(p.x - pivot.x, pivot.y - p.y) / ppu;
    // Flipping y reverses the winding, so the direction is settled only after the conversion.
    geometry::makeCounterClockwise(simple);
    out.push_back(std::move(simple));
  }
  return out;
}

void OutlineColliderGenerator::describe(TypeBuilder<OutlineColliderGenerator>& t) {
  t.field("runInPlayMode", &OutlineColliderGenerator::runInPlayMode_);
  t.field("alphaThreshold", &OutlineColliderGenerator::alphaThreshold_);
  t.field("maxPointsPerPath", &OutlineColliderGenerator::maxPointsPerPath_);
  t.field("tolerance", &OutlineColliderGenerator::tolerance_);
}

void OutlineColliderGenerator::awake() {
  if (runInPlayMode_) generate();
}

bool OutlineColliderGenerator::generate() {
  const std::optional<SpritePixels> pixels = spritePixelsOf(object());
  if (!pixels) {
    logLine("Outline collider on " + object().path() + ": the object shows no sprite to trace");
    return false;
  }
  OutlineOptions options;
  // At threshold 0 even fully transparent pixels would count as solid, and a path needs three
  // points to enclose an area.
  options.alphaThreshold = std::uint8_t(std::clamp(alphaThreshold_, 1, 255));
  options.maxPointsPerPath = size_t(std::max(3, maxPointsPerPath_));
  options.tolerance = std::max(0.01f, tolerance_);
  std::vector<geometry::Path> paths = outlineFromPixels(*pixels, options);
  // An empty result is still handed to the collider and counts as success; only missing pixels
  // return false.
  if (paths.empty()) logLine("Outline collider on " + object().path() + ": the sprite has no solid pixels");
  auto* polygon = object().getComponent<PolygonCollider2D>();
  if (!polygon) polygon = object().addComponent<PolygonCollider2D>();
  polygon->setPaths(std::move(paths));
  return true;
}

}  // namespace rd
