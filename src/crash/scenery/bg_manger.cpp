/*
 * Draws one random index at the start and uses it for both the sky and the cloud colour, so the
 * two lists must be kept in the same order.
 */
#include "crash/scenery/bg_manger.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace rd::crash {

void BgManger::describe(TypeBuilder<BgManger>& t) {
  t.field("maincamera", &BgManger::maincamera)
      .field("CloudMesh", &BgManger::CloudMesh)
      .field("Camera", &BgManger::Camera)
      .field("Clouds", &BgManger::Clouds);
}

void BgManger::start() {
  if (Camera.empty()) {
    warn(*this, "no sky colours; the sky keeps its colour");
    return;
  }
  int i = Random::range(0, static_cast<int>(Camera.size()));
  // The rd:: prefix is needed because the member list Camera hides the class of that name here.
  if (rd::Camera* cam = maincamera.get()) cam->backgroundColor = Camera[i];
  // With fewer tints than sky colours, the sky still changes and the clouds keep their own colour.
  if (i >= static_cast<int>(Clouds.size())) {
    warn(*this, "no cloud tint for sky colour " + std::to_string(i));
    return;
  }
  if (MeshRenderer* clouds = CloudMesh.get()) clouds->color = Clouds[i];
}

}  // namespace rd::crash
