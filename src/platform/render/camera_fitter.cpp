/*
 * Derives the camera's view height from the wanted width on enable and on every late update.
 */
#include "platform/render/camera_fitter.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace rd {

void CameraFitter::describe(TypeBuilder<CameraFitter>& t) { t.field("width", &CameraFitter::width); }

void CameraFitter::fit() {
  Camera* camera = object().getComponent<Camera>();
  if (!camera) return;
  // The size is half the view height: width 55 at aspect 2 gives 55 / 2 / 2 = 13.75.
  camera->orthographicSize = width / camera->aspect() / 2;
}

}  // namespace rd
