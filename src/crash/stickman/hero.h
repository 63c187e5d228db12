#pragma once
// A stickman that only wears a random skin: no damage, no score (the menu's and the pose pictures').
#include "crash/stickman/stick_figure.h"

namespace rd::crash {

class Hero : public StickFigure {
public:
  static void describe(TypeBuilder<Hero>& t);

  void awake() override;
  void start() override;
};

}  // namespace rd::crash
