#pragma once
// The ground collider of a terrain, made on its first frame from the outline of its own mesh: every
// outline loop of the mesh becomes one path of a polygon collider.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/physics/geometry/path.h"

namespace rd {
struct Mesh;
}

namespace rd::crash {

class ColliderCreator : public Behaviour {
public:
  static void describe(TypeBuilder<ColliderCreator>& t);

  // The outline loops of `mesh`: edges used by one triangle only, walked from vertex 0 and then from
  // one above the highest vertex met so far. A walk that cannot close (a mesh not made that way)
  // stops and says so in `problem`; the loops closed before it are kept.
  static std::vector<geometry::Path> outline(const Mesh& mesh, std::string* problem);

  void start() override;
};

}  // namespace rd::crash
