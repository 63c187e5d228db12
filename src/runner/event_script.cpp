/*
 * Serves both variants of the runner with the same handlers: a living PlayerControl::Instance
 * means the finger variant, otherwise the scene's PlayerFall objects are used. StartGame turns
 * Play on for one player and, for ragdolls, sets the count that kill later takes down, so it has
 * to run before the first death.
 */
#include "runner/event_script.h"

#include "platform/core/scene.h"
#include "platform/core/engine.h"
#include "platform/ui/screen.h"
#include "runner/player_control.h"
#include "runner/player_fall.h"
#include "shell/easy_ads.h"

namespace rd::runner {

namespace {
constexpr int kFirstScene = 0;
}  // namespace

void EventScript::describe(TypeBuilder<EventScript>& t) {
  t.field("TotalRegdoll", &EventScript::TotalRegdoll)
      .method("StartGame", &EventScript::StartGame)
      .method("CheckHold", &EventScript::CheckHold)
      .method("ResetGame", &EventScript::ResetGame)
      .method("Back", &EventScript::Back)
      .method("kill", &EventScript::kill);
}

void EventScript::start() {
  if (EasyAds::instance) EasyAds::instance->showBanner();
}

void EventScript::StartGame() {
  if (PlayerControl* player = PlayerControl::Instance.get()) {
    player->Play = true;
    return;
  }
  const std::vector<PlayerFall*> ragdolls = scene().findObjectsOfType<PlayerFall>();
  if (ragdolls.empty()) return;
  // Only one ragdoll gets Play, since the one that has it drives the scoring and the spawns, while
  // the count covers them all.
  ragdolls.front()->Play = true;
  TotalRegdoll = static_cast<int>(ragdolls.size());
}

void EventScript::CheckHold() {
  if (PlayerControl* player = PlayerControl::Instance.get()) {
    if (player->FingerOnScreen()) player->GameBegin();
    return;
  }
  for (PlayerFall* ragdoll : scene().findObjectsOfType<PlayerFall>())
    if (ragdoll->FingerOnScreen()) {
      ragdoll->GameBegin();
      // Stops at the first ragdoll that reports the finger, so GameBegin runs once.
      return;
    }
}

void EventScript::ResetGame() { engine().loadScene(scene().name()); }

void EventScript::Back() {
  if (EasyAds::instance) EasyAds::instance->hideBanner();
  setScreenOrientation(ScreenOrientation::Landscape);
  engine().loadScene(kFirstScene);
}

void EventScript::kill() {
  --TotalRegdoll;
  // With three ragdolls the first two deaths leave 2 and 1 and end here; the third leaves 0 and
  // calls Die on one ragdoll, for the whole run.
  if (TotalRegdoll > 0) return;
  if (PlayerFall* ragdoll = scene().findObjectOfType<PlayerFall>()) ragdoll->Die();
}

}  // namespace rd::runner
