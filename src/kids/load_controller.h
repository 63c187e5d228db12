#pragma once
// The entry of the kids puzzles: hides the banner, reads the level progress from the store into the
// progress table, logs it, and on its first frame opens the level selection.
#include "platform/core/registry.h"

namespace rd::kids {

inline constexpr const char* kChooseLevelScene = "ChooseLevel";

class LoadController : public Behaviour {
public:
  static void describe(TypeBuilder<LoadController>& t) {}

  void start() override;
  void update() override;

private:
  bool opened_ = false;
};

}  // namespace rd::kids
