/*
 * Collects the counters that other behaviours raise and turns them into a total, on-screen texts
 * and, at the end, coins. Each update first copies the vehicle and coin values, then computes the
 * score while the run is unfinished, and last sets the engine's time scale from the pause and
 * slow-motion flags. The methods for pause and slow motion only change flags, so their effect
 * comes with the next update. EndRun pays the score once and freezes it; onDestroy restores normal
 * time for the next scene.
 */
#include "crash/run/i_game_manager.h"

#include <algorithm>

#include "crash/run/camera2d_follow.h"
#include "crash/run/game_controller.h"
#include "crash/run/score_popups.h"
#include "crash/vehicles/player_pose.h"
#include "crash/vehicles/transport_manager.h"
#include "crash/run/level_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_text.h"
#include "shell/easy_ads.h"
#include "shell/coins.h"
#include "shell/keys.h"

namespace rd::crash {

void IGameManager::describe(TypeBuilder<IGameManager>& t) {
  t.field("slowMo", &IGameManager::slowMo)
      .field("_pause", &IGameManager::_pause)
      .field("finish", &IGameManager::finish)
      .field("_scoreTable", &IGameManager::_scoreTable)
      .field("Coins", &IGameManager::Coins)
      .field("curentScore", &IGameManager::curentScore)
      .field("scoreUdary", &IGameManager::scoreUdary)
      .field("scorePerelomy", &IGameManager::scorePerelomy)
      .field("scoreBodyParts", &IGameManager::scoreBodyParts)
      .field("scoreInFly", &IGameManager::scoreInFly)
      .field("flyTime", &IGameManager::flyTime)
      .field("scorePart", &IGameManager::scorePart)
      .field("_txtCoins", &IGameManager::_txtCoins)
      .field("_txtcurentScore", &IGameManager::_txtcurentScore)
      .field("_txtscoreUdary", &IGameManager::_txtscoreUdary)
      .field("_txtscorePerelomy", &IGameManager::_txtscorePerelomy)
      .field("_txtscoreBodyParts", &IGameManager::_txtscoreBodyParts)
      .field("_txtscoreInFly", &IGameManager::_txtscoreInFly)
      .field("_btnTurn", &IGameManager::_btnTurn)
      .field("_btnPanel", &IGameManager::_btnPanel)
      .field("_btnFire", &IGameManager::_btnFire)
      .field("_slowMo", &IGameManager::_slowMo)
      .field("mute", &IGameManager::mute)
      .field("play", &IGameManager::play)
      .field("isMainMenu", &IGameManager::isMainMenu)
      .field("curLevel", &IGameManager::curLevel)
      .field("curTransport", &IGameManager::curTransport)
      .field("_blood", &IGameManager::_blood)
      .field("_popups", &IGameManager::_popups)
      .method("OnPause", &IGameManager::OnPause)
      .method("PlaySlowMo", &IGameManager::PlaySlowMo)
      .method("NextPose", &IGameManager::NextPose)
      .method("BackPose", &IGameManager::BackPose)
      .method("ClearSave", &IGameManager::ClearSave);
}

void IGameManager::awake() {
  hide(_btnFire);
  show(_btnPanel);
}

// The level manager sets its curLevel in awake, so the copy taken here already holds the stored
// choice. The score table and the Turn button stay hidden until EndRun and play show them.
void IGameManager::start() {
  if (EasyAds* ads = EasyAds::instance.get()) ads->showBanner();
  _gController = object().getComponent<GameController>();
  if (GameController* g = _gController.get()) Coins = g->Coins;
  hide(_scoreTable);
  _slowMo = keys::kSliderSlowMo.readSeeded();
  _blood = keys::kSliderBlood.readSeeded();
  mute = keys::kSound.readOr(mute);
  // Any mute value other than 0 or 1 leaves the listener volume as it was.
  if (AudioSystem* audio = AudioSystem::current()) {
    if (mute == 0) audio->setListenerVolume(1);
    if (mute == 1) audio->setListenerVolume(0);
  }
  hide(_btnTurn);
  _levelManager = scene().findObjectOfType<LevelManager>();
  _transport = scene().findObjectOfType<TransportManager>();
  if (LevelManager* levels = _levelManager.get()) curLevel = levels->curLevel;
}

void IGameManager::update() {
  if (TransportManager* t = _transport.get()) curTransport = t->curPlayer;
  // Runs each frame while play is set, so the start panel cannot stay open during a run, whoever
  // shows it.
  if (play) {
    show(_btnTurn);
    hide(_btnPanel);
  }
  GameController* g = _gController.get();
  if (!finish) {
    // The air-time score is that of the previous frame, so the total catches up one frame later.
    curentScore = scoreUdary + scoreBodyParts * kPointsPerPart + scorePerelomy + scoreInFly;
    // With 100 hit points, 3 torn parts, 50 fracture points and 2 seconds in the air, the total is
    // 100 + 12 + 50 + 60 = 222.
    scorePart = scoreBodyParts * kPointsPerPart;
    // The cast drops the fraction: 1.25 seconds give 37 points, not 37.5.
    scoreInFly = static_cast<int>(flyTime * kPointsPerAirSecond);
    if (g) Coins = g->Coins;
    writeTexts();
  }
  // Copied again outside the block above because EndRun raises the controller's balance and sets
  // finish; without this the coin text would stay at the sum before the payment.
  if (g) Coins = g->Coins;
  if (UiText* t = _txtCoins.get()) t->text = std::to_string(Coins);

  Time& time = engine().time();
  // Pause is tested first and so wins over slow motion. The slow-motion flag is kept, and the
  // right scale returns with the first update after the pause.
  if (_pause) {
    time.timeScale = 0;
  } else if (!slowMo || isMainMenu) {
    time.timeScale = 1;
    time.fixedDeltaTime = kPhysicsStep;
  } else {
    // A slider value of 1.7 gives a time scale of 0.3. The value must stay below 2: at 2 the scale
    // would be 0, and the wait in SlowMo, which counts game time, would never end.
    time.timeScale = 1 - (_slowMo - 1);
    // The physics step shrinks with the scale, 0.02 * 0.3 = 0.006, so the number of steps per real
    // second stays the same and slow motion looks smooth.
    time.fixedDeltaTime = kPhysicsStep * time.timeScale;
  }
}

// Labels not set in the scene are skipped. The air-time label shows whole seconds while its points
// use the fraction: 2.5 seconds read "75 (2 sec.)".
void IGameManager::writeTexts() {
  auto set = [](const Ref<UiText>& label, std::string text) {
    if (UiText* t = label.get()) t->text = std::move(text);
  };
  set(_txtCoins, std::to_string(Coins));
  set(_txtcurentScore, std::to_string(curentScore));
  set(_txtscoreUdary, std::to_string(scoreUdary));
  set(_txtscorePerelomy, std::to_string(scorePerelomy));
  set(_txtscoreBodyParts, std::to_string(scorePart) + " (" + std::to_string(scoreBodyParts) + " parts)");
  set(_txtscoreInFly, std::to_string(scoreInFly) + " (" + std::to_string(static_cast<int>(flyTime)) + " sec.)");
}

void IGameManager::onDestroy() {
  // Leaving the scene in slow motion or paused must not slow the next one.
  Time& time = engine().time();
  time.timeScale = 1;
  time.fixedDeltaTime = kPhysicsStep;
}

void IGameManager::OnPause(bool paused) { _pause = paused; }

void IGameManager::PlaySlowMo() {
  // A call during slow motion is dropped and does not extend it; otherwise the first routine would
  // clear the flag while the second was still waiting.
  if (slowMo) return;
  startRoutine(SlowMo());
}

Routine IGameManager::SlowMo() {
  slowMo = true;
  // Half a second of game time lasts longer for the player: at a scale of 0.3 it is about 1.7 real
  // seconds.
  co_await seconds(kSlowMoLength);
  // In the main menu the flag stays set, so later calls of PlaySlowMo return at once; update keeps
  // the scale at 1 there anyway.
  if (!isMainMenu) slowMo = false;
}

void IGameManager::NextPose() { stepPose(+1); }
void IGameManager::BackPose() { stepPose(-1); }

// Places the chosen vehicle anew and then steps the pose on that new object. Without a placer, a
// vehicle or a pose switch in it, no pose is stepped.
void IGameManager::stepPose(int direction) {
  TransportManager* placer = scene().findObjectOfType<TransportManager>();
  if (!placer) {
    warn(*this, "no vehicle placer in the scene; the pose stays");
    return;
  }
  Object* car = placer->AddCarPose(keys::kCurPlayer.read());
  // The old vehicle goes at the end of the frame: step the pose switch of the new one.
  PlayerPose* pose = car ? car->getComponentInChildren<PlayerPose>(true) : nullptr;
  if (!pose) return;
  if (direction > 0) pose->NextPose();
  else pose->BackPose();
}

void IGameManager::ClearSave() { settings().deleteAll(); }

void IGameManager::EndRun() {
  // Several events can end the same run; this guard keeps the score from being paid twice.
  if (finish) return;
  if (Camera2DFollow* cam = scene().findObjectOfType<Camera2DFollow>()) cam->setEnabled(false);
  show(_scoreTable);
  if (GameController* g = _gController.get()) {
    // Re-read the balance: the menu or another mode may have changed it since the scene started.
    g->Coins = coins::saturatedSum(keys::kCoins.readOr(g->Coins), std::max(0, curentScore));
    // The key is written from the controller's new balance and saved at once, so the coins do not
    // depend on a later save. A negative score counts as 0 and cannot lower the balance.
    keys::kCoins.write(g->Coins);
    settings().save();
  }
  // From here on update leaves curentScore and the score texts alone, so the table shows the
  // figure that was paid.
  finish = true;
}

void IGameManager::popup(const std::string& text, Vec2 where, int kind) const {
  // Menu scenes show no points, and a run without a popups object simply goes without labels.
  if (isMainMenu) return;
  if (ScorePopups* p = _popups.get()) p->show(text, where, kind);
}

}  // namespace rd::crash
