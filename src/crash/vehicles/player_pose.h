#pragma once
// The rider's pose switch inside a vehicle: one pose object a pose (seated, standing, lying); the
// chosen one is shown and stored under "curPose".
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class PlayerPose : public Behaviour {
public:
  static void describe(TypeBuilder<PlayerPose>& t);

  std::vector<Ref<Object>> _pose;
  int curPose = 0;

  void ShowPose(int index);
  void NextPose();
  void BackPose();

  void onEnable() override;
};

}  // namespace rd::crash
