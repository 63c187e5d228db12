/*
 * Carries a run from the first touch to the death. The frame step takes the finger and reports
 * whether play is on; the touch either starts play here or, over a widget, is handed to the
 * UIManager. While play is on, the object follows the pointer and is tested against enemies, and a
 * hit leads to the death. The GameController's GameState links these steps, and it is looked up
 * and null-checked on each use because the controller may be gone.
 */
#include "runner/runner_player.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/scene.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_module.h"
#include "runner/game_controller.h"
#include "runner/ui_manager.h"
#include "shell/easy_ads.h"

namespace rd::runner {

namespace {
Vec2 pointerPixel() { return input().pointerPosition(); }
}  // namespace

// m_fingerOnScreen works as a latch, so one touch starts one run. Die() clears it, and the OVER
// test here keeps it from being taken again until the state changes.
bool RunnerPlayer::takeFingerAndCheckPlay() {
  GameController* controller = GameController::Instance.get();
  if (!controller) return false;
  if (Play && controller->GameState != GAMESTATE::OVER) {
    raycastHits_ = static_cast<int>(widgetsUnder(pointerPixel()).size());
    if (!m_fingerOnScreen) {
      m_fingerOnScreen = true;
      logLine(std::to_string(raycastHits_));
      if (raycastHits_ > 0) {
        if (UIManager* ui = UIManager::Instance.get()) ui->StartGame();
      } else {
        GameBegin();
      }
    }
  }
  return m_fingerOnScreen && controller->GameState == GAMESTATE::PLAY;
}

void RunnerPlayer::GameBegin() {
  GameController* controller = GameController::Instance.get();
  if (!controller) return;
  if (SoundSource* sound = controller->soundPlay.get(); sound && !sound->isPlaying()) sound->play();
  if (UIManager* ui = UIManager::Instance.get()) hide(ui->finger2nd);
  controller->GameState = GAMESTATE::PLAY;
  controller->gameJustStarted = true;
}

void RunnerPlayer::FingerMove() {
  Camera* camera = Camera::main();
  if (!camera) return;
  m_fingerPosition = camera->screenToWorld(pointerPixel());
  m_fingerPosition.z = 0;
  // Held above the finger and inside the view, however far the finger goes.
  const OrthoView view = camera->view();
  // The margin is twice HitRadius: with 0.22, a half height of 5 and an aspect of 0.5, the centre
  // stays within 2.06 across and 4.56 up or down. std::clamp needs low <= high, so the view must
  // measure at least 0.88 each way.
  const Vec2 half = Vec2(view.orthographicSize * view.aspect(), view.orthographicSize) - Vec2(HitRadius * 2);
  const Vec2 centre = view.center;
  const Vec2 at{std::clamp(m_fingerPosition.x, centre.x - half.x, centre.x + half.x),
                std::clamp(m_fingerPosition.y + FingerOffset, centre.y - half.y, centre.y + half.y)};
  object().setPosition({at.x, at.y, object().position().z});
}

void RunnerPlayer::CheckCollision() {
  const Vec2 at = object().position2D();
  for (Collider2D* c : Physics2D::of(engine()).overlapCircleAll(at, HitRadius)) {
    if (&c->object() == &object() || !c->object().compareTag("Enemy")) continue;
    Die();
    return;
  }
}

void RunnerPlayer::Die() {
  GameController* controller = GameController::Instance.get();
  if (!controller || controller->GameState == GAMESTATE::OVER) return;
  m_fingerOnScreen = false;
  SoundSource* die = controller->soundDie.get();
  if (!die || !die->isPlaying()) {
    if (SoundSource* play = controller->soundPlay.get()) play->stop();
    if (die) die->play();
  }
  // OVER has to be set before the UIManager's Die(), which counts the distance as a score only in
  // that state.
  controller->GameState = GAMESTATE::OVER;
  if (EasyAds::instance) EasyAds::instance->ShowInterstitial();
  if (UIManager* ui = UIManager::Instance.get()) ui->Die();
}

}  // namespace rd::runner
