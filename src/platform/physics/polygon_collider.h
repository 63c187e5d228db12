#pragma once
// A polygon collider of one or more closed paths, each any simple outline: concave paths are cut
// into convex pieces. On a static body, paths of more than kChainAbove points become chain loops
// (only their outline collides, and ground built from long outlines has no seams).
// A polygon collider that wakes up without paths takes the outline of its object's sprite.
#include <vector>

#include "platform/physics/collider.h"

namespace rd {

class PolygonCollider2D : public Collider2D {
public:
  static constexpr size_t kChainAbove = 24;

  static void describe(TypeBuilder<PolygonCollider2D>& t);

  const std::vector<geometry::Path>& paths() const { return paths_; }
  int pathCount() const { return int(paths_.size()); }
  // Grows with empty paths or drops the last ones.
  void setPathCount(int count);
  // An empty path for an index out of range.
  const geometry::Path& path(int index) const;
  // Logs and changes nothing for an index out of range.
  void setPath(int index, geometry::Path points);
  void setPaths(std::vector<geometry::Path> paths);

  void awake() override;

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  void pathsChanged();

  std::vector<geometry::Path> paths_;  // local units
  mutable std::vector<std::vector<geometry::Path>> pieces_;  // convex pieces of each path, made once
  mutable bool piecesValid_ = false;
  mutable bool warnedPaths_ = false;
};

}  // namespace rd
