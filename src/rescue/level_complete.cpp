/*
 * Handles the won panel coming up; paid_ is set before the work, so showing the panel again
 * stores, pays and asks for nothing more.
 */
#include "rescue/level_complete.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "shell/coins.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"

namespace rd::rescue {

void LevelComplete::onEnable() {
  if (paid_) return;
  paid_ = true;
  keys::levelWon(scene().name()).write(1);
  coins::add(kReward);
  if (EasyAds* ads = EasyAds::instance.get()) ads->ShowInterstitial();
  logLine("LevelComplete");
}

}  // namespace rd::rescue
