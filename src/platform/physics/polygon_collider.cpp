/*
 * Holds closed outline paths and hands them on as convex polygons or chain loops. A change made
 * through the setters or awake ends in pathsChanged, which marks the cached pieces stale before it
 * calls refresh. The pieces are cut again in buildShapes, the next time shapes are wanted, and
 * kept until the paths change.
 */
#include "platform/physics/polygon_collider.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/geometry/convex_decompose.h"
#include "platform/physics/outline_collider.h"

namespace rd {

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
  describeCollider(t);
  t.field("paths", &PolygonCollider2D::paths_);
}

void PolygonCollider2D::awake() {
  if (!paths_.empty()) return;
  if (auto pixels = spritePixelsOf(object())) paths_ = outlineFromPixels(*pixels);
  pathsChanged();
}

void PolygonCollider2D::pathsChanged() {
  piecesValid_ = false;
  warnedPaths_ = false;
  refresh();
}

void PolygonCollider2D::setPathCount(int count) {
  paths_.resize(size_t(std::max(0, count)));
  pathsChanged();
}

const geometry::Path& PolygonCollider2D::path(int index) const {
  static const geometry::Path none;
  return index >= 0 && index < pathCount() ? paths_[size_t(index)] : none;
}

void PolygonCollider2D::setPath(int index, geometry::Path points) {
  // With no paths yet even index 0 is refused, so setPathCount or setPaths has to come first.
  if (index < 0 || index >= pathCount()) {
    logLine("Polygon collider on " + object().path() + ": no path " + std::to_string(index) + " (it has " +
            std::to_string(pathCount()) + ")");
    return;
  }
  paths_[size_t(index)] = std::move(points);
  pathsChanged();
}

void PolygonCollider2D::setPaths(std::vector<geometry::Path> paths) {
  paths_ = std::move(paths);
  pathsChanged();
}

void PolygonCollider2D::buildShapes(ColliderShapes& out, bool staticBody) const {
  if (!piecesValid_) {
    pieces_.clear();
    // A path too short to enclose anything still gets an empty entry, so that pieces_[i] belongs
    // to paths_[i] below.
    for (const auto& p : paths_) pieces_.push_back(p.size() >= 3 ? geometry::decomposeConvex(p) : std::vector<geometry::Path>{});
    piecesValid_ = true;
  }
  for (size_t i = 0; i < paths_.size(); ++i) {
    const geometry::Path& p = paths_[i];
    if (p.size() < 3) continue;
    // On a static body a path of 24 points is still added as solid pieces and one of 25 as a loop;
    // a trigger keeps its pieces at any length.
    if (staticBody && !isTrigger() && p.size() > kChainAbove) {
      out.loops.push_back(p);
      continue;
    }
    if (pieces_[i].empty() && !warnedPaths_) {
      warnedPaths_ = true;
      logLine("Polygon collider on " + object().path() + ": path " + std::to_string(i) +
              " encloses no area, left out");
    }
    out.polygons.insert(out.polygons.end(), pieces_[i].begin(), pieces_[i].end());
  }
}

}  // namespace rd
