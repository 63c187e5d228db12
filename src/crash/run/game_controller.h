#pragma once
// The coin balance of a crash scene and its interstitial placements; sits next to the run manager.
#include "platform/core/registry.h"

namespace rd::crash {

class IGameManager;

class GameController : public Behaviour {
public:
  static void describe(TypeBuilder<GameController>& t);

  int Coins = 0;
  int currentScore = 0;  // copy of the run's score
  int countAds = 0;      // calls of ShowIntersitial3x since the scene loaded
  Ref<IGameManager> _iManager;

  void ShowIntersitial();
  // An interstitial on every third call.
  void ShowIntersitial3x();

  void start() override;
  void update() override;
};

}  // namespace rd::crash
