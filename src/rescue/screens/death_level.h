#pragma once
// The panel that sells extra ragdolls for 100 coins each: a bought ragdoll hangs upside down below
// the player's figure, one place further along per purchase. A rewarded video pays 200 coins.
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class UiText;
}

namespace rd::rescue {

class DeathLevel : public Behaviour {
public:
  static void describe(TypeBuilder<DeathLevel>& t);

  TemplateRef RegdollDeath;
  Ref<Object> LowCoinPannel;  // shown when the coins are short
  Ref<Object> ADD;            // the buy button
  Ref<UiText> TottalRagdoll, CoinText;
  int NowRegdoll = 0;         // ragdolls bought so far
  int Coin = 0;               // the balance last read
  std::vector<float> XSpawnPostion;  // local x of each purchase, world units; indexed by NowRegdoll
  Ref<Object> Player;         // found by its tag "Player"

  static constexpr int kPrice = 100, kVideoReward = 200, kLastPurchase = 10;

  void Next();
  void RewardedVideo();
  void CompleteMethod(bool completed, std::string advertiser);

  void start() override;

private:
  void refreshCoins();
  void writeTotal();
};

}  // namespace rd::rescue
