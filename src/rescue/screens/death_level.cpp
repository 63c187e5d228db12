/*
 * Runs the ragdoll shop: start finds the player and fills both labels, then Next tests the
 * balance, the purchase limit and the position list, in that order, before it takes coins and
 * hangs a ragdoll. The balance lives in the saved coin key and `Coin` is just a copy, so Next
 * rereads it before comparing it with the price.
 */
#include "rescue/screens/death_level.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/ads_service.h"
#include "platform/ui/ui_text.h"
#include "shell/coins.h"
#include "shell/keys.h"

namespace rd::rescue {
namespace {
constexpr float kBelowPlayer = -2.5f;  // world units under the figure
}  // namespace

void DeathLevel::describe(TypeBuilder<DeathLevel>& t) {
  t.field("RegdollDeath", &DeathLevel::RegdollDeath)
      .field("LowCoinPannel", &DeathLevel::LowCoinPannel)
      .field("ADD", &DeathLevel::ADD)
      .field("TottalRagdoll", &DeathLevel::TottalRagdoll)
      .field("CoinText", &DeathLevel::CoinText)
      .field("NowRegdoll", &DeathLevel::NowRegdoll)
      .field("Coin", &DeathLevel::Coin)
      .field("XSpawnPostion", &DeathLevel::XSpawnPostion)
      .field("Player", &DeathLevel::Player)
      .method("Next", &DeathLevel::Next)
      .method("RewardedVideo", &DeathLevel::RewardedVideo);
}

void DeathLevel::start() {
  Player = scene().findWithTag("Player");
  writeTotal();
  refreshCoins();
}

void DeathLevel::refreshCoins() {
  Coin = keys::kCoins.read();
  if (UiText* label = CoinText.get()) label->text = std::to_string(Coin) + "$";
}

// The label runs one ahead of the purchases: "x 1" before the first, "x 4" after three.
void DeathLevel::writeTotal() {
  if (UiText* label = TottalRagdoll.get()) label->text = "x " + std::to_string(NowRegdoll + 1);
}

void DeathLevel::Next() {
  refreshCoins();
  if (Coin < kPrice) return show(LowCoinPannel);
  // A count of 10 still passes and becomes 11; at 11 buying stops.
  if (NowRegdoll > kLastPurchase) return;
  // Tested before any coins are taken, so a short list costs the player nothing. The index is the
  // count after the purchase: the first one uses entry 1, and entry 0 is not used here.
  if (static_cast<size_t>(NowRegdoll + 1) >= XSpawnPostion.size())
    return warn(*this, "no XSpawnPostion for purchase " + std::to_string(NowRegdoll + 1));
  ++NowRegdoll;
  Coin = coins::add(-kPrice);
  if (UiText* label = CoinText.get()) label->text = std::to_string(Coin) + "$";
  if (Object* ragdoll = spawn(*this, RegdollDeath, Vec3(0)); ragdoll && Player) {
    // Parented first, so that the position and the half turn below are relative to the player.
    ragdoll->setParent(Player.get(), false);
    ragdoll->setLocalPosition({XSpawnPostion[static_cast<size_t>(NowRegdoll)], kBelowPlayer, 0});
    ragdoll->setLocalRotationZ(180);
  }
  writeTotal();
}

void DeathLevel::RewardedVideo() {
  if (!ads().rewardedVideoAvailable()) return;
  Ref<DeathLevel> self(this);
  ads().showRewardedVideo([self](bool completed, std::string advertiser) {
    if (DeathLevel* d = self.get()) d->CompleteMethod(completed, std::move(advertiser));
  });
  coins::add(kVideoReward);
  refreshCoins();
  hide(LowCoinPannel);
}

void DeathLevel::CompleteMethod(bool, std::string) {}

}  // namespace rd::rescue
