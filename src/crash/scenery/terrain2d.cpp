/*
 * Gathers the meshes below the terrain and turns the second into the ground by giving it a
 * collider creator, a tag and a layer. With fewer than two meshes it only warns, and no ground is
 * made.
 */
#include "crash/scenery/terrain2d.h"

#include "crash/scenery/collider_creator.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace rd::crash {

void GroundMaterial::describe(RecordBuilder<GroundMaterial>& r) {
  r.field("friction", &GroundMaterial::friction).field("bounciness", &GroundMaterial::bounciness);
}

void Terrain2D::describe(TypeBuilder<Terrain2D>& t) { t.field("_mat", &Terrain2D::_mat); }

void Terrain2D::start() {
  _filter.clear();
  for (MeshFilter* f : object().getComponentsInChildren<MeshFilter>()) _filter.emplace_back(f);
  if (_filter.size() < 2) {
    warn(*this, "needs a surface mesh and a ground mesh below it; found " + std::to_string(_filter.size()));
    return;
  }
  Object& ground = _filter[1]->object();
  ground.addComponent<ColliderCreator>();
  ground.setTag("Concrete");
  // Enemy_run tests for this layer to know it stands on ground, while Body and Enemy test the tag;
  // change them together.
  ground.setLayer(kGroundLayer);
}

}  // namespace rd::crash
