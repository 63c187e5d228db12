/*
 * Each frame scrolls the layers' textures by a fixed share of the camera's position and puts its
 * own object at the camera's x and y, with z 0.
 */
#include "crash/scenery/new_parallax.h"

#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace rd::crash {

void NewParallax::describe(TypeBuilder<NewParallax>& t) {
  t.field("_cam", &NewParallax::_cam).field("_layers", &NewParallax::_layers);
}

void NewParallax::start() {
  for (auto& layer : _layers)
    if (MeshRenderer* r = layer.get()) r->sortingOrder = kSortingOrder;
}

void NewParallax::update() {
  Object* cam = _cam.get();
  if (!cam) return;
  Vec3 at = cam->position();
  // A camera at x = 40 gives a texture offset of -1.
  for (auto& layer : _layers)
    if (MeshRenderer* r = layer.get()) r->textureOffset = {at.x * kRate, at.y * kRate};
  object().setPosition({at.x, at.y, 0});
}

}  // namespace rd::crash
