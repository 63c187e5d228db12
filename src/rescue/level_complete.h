#pragma once
// On the won panel: when the panel comes up the level counts as won (its scene name is stored as 1,
// which unlocks the next level's button), 150 coins are paid and an interstitial is asked for.
#include "platform/core/registry.h"

namespace rd::rescue {

class LevelComplete : public Behaviour {
public:
  static constexpr int kReward = 150;  // coins per level won

  void onEnable() override;

private:
  bool paid_ = false;  // one reward per visit of the level, however often the panel shows
};

}  // namespace rd::rescue
