/*
 * Turns the stored points into screen pixels on each draw and passes them to the renderer as one
 * polyline. Points are kept in 3D, but only x and y reach the screen.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/renderer.h"

#include <algorithm>

namespace rd {

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
  t.field("positions", &LineRenderer::positions);
  t.field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.field("width", &LineRenderer::width);
  t.field("color", &LineRenderer::color);
  t.field("loop", &LineRenderer::loop);
  t.field("sortingOrder", &LineRenderer::sortingOrder);
}

// A negative count empties the list; shrinking drops points from the end.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, const Vec3& position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::position(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0);
}

void LineRenderer::draw(const DrawContext& context) {
  if (positions.size() < 2 || isInvisible(color)) return;
  Affine2 toScreen = context.worldToScreen;
  // The rightmost matrix applies first, so local points go to the world and then to the screen.
  if (!useWorldSpace) toScreen = toScreen * projectOnView(object().worldMatrix());
  std::vector<glm::vec2> points(positions.size());
  std::transform(positions.begin(), positions.end(), points.begin(),
                 [&](const Vec3& p) { return toScreen.apply({p.x, p.y}); });
  // Width is scaled by the view alone: 0.1 units at 50 pixels per unit is 5 pixels, even if the
  // object's own scale stretches its points.
  context.renderer.drawPolyline(points, width * context.pixelsPerUnit, color, loop);
}

}  // namespace rd
