/*
 * Loads the stored coins when the scene starts and copies the run manager's score each frame, so
 * score displays need only this object. It also forwards ad requests, which do nothing while there
 * is no ads instance.
 */
#include "crash/run/game_controller.h"

#include "crash/run/i_game_manager.h"
#include "platform/core/scene.h"
#include "shell/easy_ads.h"
#include "shell/keys.h"

namespace rd::crash {

void GameController::describe(TypeBuilder<GameController>& t) {
  t.field("Coins", &GameController::Coins)
      .field("currentScore", &GameController::currentScore)
      .field("countAds", &GameController::countAds)
      .method("ShowIntersitial", &GameController::ShowIntersitial)
      .method("ShowIntersitial3x", &GameController::ShowIntersitial3x);
}

void GameController::start() {
  _iManager = scene().findObjectOfType<IGameManager>();
  // Without a stored balance the value set in the scene stays.
  Coins = keys::kCoins.readOr(Coins);
  if (EasyAds* ads = EasyAds::instance.get()) ads->showBanner();
}

void GameController::update() {
  if (IGameManager* m = _iManager.get()) currentScore = m->curentScore;
}

void GameController::ShowIntersitial() {
  if (EasyAds* ads = EasyAds::instance.get()) ads->ShowInterstitial();
}

void GameController::ShowIntersitial3x() {
  // The test uses the count before this call: 0 and 1 return, 2 resets the count and shows the ad,
  // so calls 3, 6 and 9 show one.
  int before = countAds++;
  if (before != 2) return;
  countAds = 0;
  ShowIntersitial();
}

}  // namespace rd::crash
