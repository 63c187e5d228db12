#pragma once
// Turns its object about its own axes at a steady speed (a spinning blade, a rolling log). With no
// speed on any axis it stays still and says so once.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class AutoMoveAndRotate : public Behaviour {
public:
  static void describe(TypeBuilder<AutoMoveAndRotate>& t);

  Vec3 Speed{0};  // degrees per second, per axis

  void start() override;
  void update() override;

private:
  bool still_ = false;
};

}  // namespace rd::rescue
