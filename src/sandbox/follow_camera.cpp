/*
 * Eases the rig towards its target after the frame's updates, then copies its place and view size
 * to the main camera. A held object or a missing target stops only the easing; the camera is still
 * steered.
 */
#include "sandbox/follow_camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "sandbox/interaction/pointer_grab.h"

namespace rd {

void FollowCamera::describe(TypeBuilder<FollowCamera>& t) {
  t.field("Follow", &FollowCamera::Follow)
      .field("OrthographicSize", &FollowCamera::OrthographicSize)
      .field("Offset", &FollowCamera::Offset)
      .field("Damping", &FollowCamera::Damping);
}

void FollowCamera::lateUpdate() {
  Vec3 here = object().position();
  if (Object* target = Follow.get(); target && !PointerGrab::anyHeld()) {
    Vec3 goal = target->position();
    goal.x += Offset.x;
    goal.y += Offset.y;
    float dt = engine().time().deltaTime;
    // Exponential easing: the same feel at any frame rate.
    float t = Damping <= 0 ? 1.0f : 1.0f - std::exp(-dt / Damping);
    // With Damping 0.25 and a frame of 0.25 seconds, t is about 0.63.
    here.x += (goal.x - here.x) * t;
    here.y += (goal.y - here.y) * t;
    object().setPosition(here);
  }
  Camera* main = Camera::main();
  if (!main || &main->object() == &object()) return;
  Vec3 view = main->object().position();
  // The camera keeps its own depth.
  main->object().setPosition({here.x, here.y, view.z});
  const float aspect = main->aspect();  // width over height
  // At aspect 0.5, size 20 becomes 40: the view is 80 high and 40 across.
  main->orthographicSize = aspect > 0 && aspect < 1 ? OrthographicSize / aspect : OrthographicSize;
}

}  // namespace rd
