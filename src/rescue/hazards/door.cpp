/*
 * Moves two door wings toward marker objects while a state is set, then returns to None by itself.
 * Each frame update picks the timer and marker index for the state, and glide moves the wings and
 * reports arrival.
 */
#include "rescue/hazards/door.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"

namespace rd {
const std::vector<std::string>& EnumNames<rescue::Door::DoorState>::names() {
  static const std::vector<std::string> n{"Close", "Open", "None"};
  return n;
}
}  // namespace rd

namespace rd::rescue {

void Door::describe(TypeBuilder<Door>& t) {
  t.field("DoorLeft", &Door::DoorLeft)
      .field("DoorRight", &Door::DoorRight)
      .field("leftpos", &Door::leftpos)
      .field("rightpos", &Door::rightpos)
      .field("doorState", &Door::doorState)
      .field("t1", &Door::t1)
      .field("t2", &Door::t2);
}

void Door::update() {
  if (doorState == DoorState::None) {
    // Resting clears both timers, so the next movement starts slowly again.
    t1 = t2 = 0;
    return;
  }
  const bool closing = doorState == DoorState::Close;
  if (glide(closing ? t1 : t2, closing ? 0 : 1)) doorState = DoorState::None;
}

bool Door::glide(float& timer, size_t entry) {
  Object* left = DoorLeft.get();
  if (!left || leftpos.size() <= entry || !leftpos[entry]) {
    warn(*this, "the door has no left wing or no place for it; it rests");
    return true;
  }
  // The timer gains 0.1 per second.
  timer += engine().time().deltaTime / 10;
  const float k = std::clamp(timer, 0.0f, 1.0f);
  left->setLocalPosition(left->localPosition() + k * (leftpos[entry]->localPosition() - left->localPosition()));
  if (Object* right = DoorRight.get(); right && rightpos.size() > entry && rightpos[entry])
    right->setLocalPosition(right->localPosition() + k * (rightpos[entry]->localPosition() - right->localPosition()));
  // Wings move in local space but arrival is measured in world space, so a marker must share its
  // wing's parent frame.
  return glm::length(left->position() - leftpos[entry]->position()) < kArrived;
}

}  // namespace rd::rescue
