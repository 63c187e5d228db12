/*
 * Shows one pose object at a time and keeps the choice in the store. Enabling, stepping forward
 * and stepping back all end in ShowPose, which bounds the index, switches the objects and writes
 * the choice back.
 */
#include "crash/vehicles/player_pose.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "shell/keys.h"

namespace rd::crash {

void PlayerPose::describe(TypeBuilder<PlayerPose>& t) {
  t.field("_pose", &PlayerPose::_pose)
      .field("curPose", &PlayerPose::curPose)
      .method("ShowPose", &PlayerPose::ShowPose)
      .method("NextPose", &PlayerPose::NextPose)
      .method("BackPose", &PlayerPose::BackPose);
}

void PlayerPose::onEnable() {
  curPose = keys::kCurPose.readOr(curPose);
  ShowPose(curPose);
}

void PlayerPose::ShowPose(int index) {
  int count = static_cast<int>(_pose.size());
  if (count == 0) return;
  if (index < 0 || index >= count) {
    warn(*this, "pose " + std::to_string(index) + " is not among the " + std::to_string(count) + " poses; showing pose 0");
    index = 0;
  }
  curPose = index;
  // Hiding every pose first means it does not matter which ones were visible before, including on
  // the first call.
  for (auto& pose : _pose) hide(pose);
  show(_pose[index]);
  keys::kCurPose.write(curPose);
}

void PlayerPose::NextPose() {
  int count = static_cast<int>(_pose.size());
  if (count == 0) return;
  // Wraps at the end: with three poses, pose 2 steps to 3, which reaches the count and becomes 0.
  ShowPose(curPose + 1 >= count ? 0 : curPose + 1);
}

void PlayerPose::BackPose() {
  int count = static_cast<int>(_pose.size());
  if (count == 0) return;
  ShowPose(curPose - 1 < 0 ? count - 1 : curPose - 1);
}

}  // namespace rd::crash
