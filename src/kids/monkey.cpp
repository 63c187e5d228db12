/*
 * Opens the game choice when a tap ends on the monkey: releasedAt yields the pixel, the main
 * camera turns it into a world point, and MonkeyTouched checks it.
 */
#include "kids/monkey.h"

#include <cmath>

#include "kids/kids_play.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"

namespace rd::kids {

void Monkey::describe(TypeBuilder<Monkey>& t) {
  t.field("animator", &Monkey::animator).method("SetState", &Monkey::SetState);
}

// The area is a square around the origin: (1.7, -1.7) is inside, (1.9, 0) is not.
bool Monkey::MonkeyTouched(const Vec3& p) { return std::abs(p.x) <= kReach && std::abs(p.y) <= kReach; }

void Monkey::awake() { state = 0; }

bool Monkey::releasedAt(Vec2& pixel) const {
  const Input& in = input();
  // While there are touches they alone decide; the mouse is asked only when there are none.
  if (in.touchCount() > 0) {
    const Touch& first = in.touches().front();
    if (first.phase != TouchPhase::Ended || in.touchCount() >= kPalmFingers) return false;
    pixel = first.position;
    return true;
  }
  if (!in.pointerUp()) return false;
  pixel = in.pointerPosition();
  return true;
}

void Monkey::update() {
  Vec2 pixel;
  Camera* camera = Camera::main();
  if (!camera || !releasedAt(pixel)) return;
  Vec3 world = camera->screenToWorld(pixel);
  world.z = 0;
  if (!MonkeyTouched(world)) return;
  playSound(kClickSound);
  engine().loadScene(kChooseGameScene);
}

}  // namespace rd::kids
