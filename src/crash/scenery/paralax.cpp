/*
 * Remembers where the camera started and places every layer from the offset since then. Positions
 * are set outright, not added up, so no drift builds up.
 */
#include "crash/scenery/paralax.h"

#include "platform/core/object.h"

namespace rd::crash {

void Paralax::describe(TypeBuilder<Paralax>& t) { t.field("_cam", &Paralax::_cam).field("layers", &Paralax::layers); }

Vec3 Paralax::layerOffset(Vec3 difference, int index) {
  float i = static_cast<float>(index);
  // Layers 0, 1, 2 and 3 get the factors 1, 3, 11 and 31; an offset of -10 puts layer 2 at -2.75.
  return difference * (i * i * i + i + 1) * kRate;
}

void Paralax::start() {
  if (Object* cam = _cam.get()) _camStartPos = cam->position();
}

void Paralax::update() {
  Object* cam = _cam.get();
  if (!cam) return;
  _camDefference = _camStartPos - cam->position();
  for (size_t i = 0; i < layers.size(); ++i)
    if (Object* layer = layers[i].get()) layer->setPosition(layerOffset(_camDefference, static_cast<int>(i)));
}

}  // namespace rd::crash
