/*
 * Runs the screen fades as routines that set a strength, wait one step of real time in a nested
 * routine, and go on. The vignette methods share closeVignette, which ends by loading a scene by
 * name, by build index or not at all; PlayScreenBlack runs screenBlack. The image references are
 * read again at each step, so a missing one costs only the picture: the waits, the load and the
 * respawn still happen.
 */
#include "crash/camera/cam_effect.h"

#include <algorithm>
#include <cmath>

#include "crash/camera/real_wait.h"
#include "crash/camera/respawn_menu.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/full_screen_image.h"
#include "platform/render/vignette.h"

namespace rd::crash {

void CamEffect::describe(TypeBuilder<CamEffect>& t) {
  t.field("_vig", &CamEffect::_vig)
      .field("_black", &CamEffect::_black)
      .method("RestartLevel", &CamEffect::RestartLevel)
      .method("PlayLevel", &CamEffect::PlayLevel)
      .method("PlayScene", &CamEffect::PlayScene)
      .method("PlayScreenBlack", &CamEffect::PlayScreenBlack);
}

// Step 3 gives 0.15 + 0.3 = 0.45; a negative step counts as step 0.
float CamEffect::vignetteAt(int step) {
  if (step >= kVignetteSteps) return 1.0f;
  return kOpen + kStepSize * static_cast<float>(std::max(step, 0));
}

// Step 0 has i = -1.1, which would give -0.1 and is clamped to 0; step 6 gives 0.5, step 11 gives
// 1 and step 21 is back at 0.
float CamEffect::blackAlphaAt(int step) {
  float i = static_cast<float>(step - kBlackMiddle) / 10.0f;
  return std::clamp(1.0f - std::fabs(i), 0.0f, 1.0f);
}

void CamEffect::start() { takeVignette(); }

// A vignette already set is kept; otherwise one on this object comes before the main camera's.
// closeVignette calls this again in case none was found at the start.
void CamEffect::takeVignette() {
  if (_vig) return;
  if (Vignette* own = object().getComponent<Vignette>()) {
    _vig = own;
    return;
  }
  if (Camera* cam = Camera::main()) _vig = cam->object().getComponent<Vignette>();
}

void CamEffect::RestartLevel() { startRoutine(closeVignette({}, -1)); }

void CamEffect::PlayLevel(int buildIndex) {
  // Checked before the fade, because nothing here opens the view again once it has closed.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(engine().buildScenes().size())) {
    warn(*this, "no scene of build index " + std::to_string(buildIndex) + "; the view stays open");
    return;
  }
  startRoutine(closeVignette({}, buildIndex));
}

void CamEffect::PlayScene(std::string scene) {
  if (engine().buildIndexOf(scene) < 0) {
    warn(*this, "scene '" + scene + "' is not in the build; the view stays open");
    return;
  }
  startRoutine(closeVignette(std::move(scene), -1));
}

void CamEffect::PlayScreenBlack(Object* tractor) {
  // black_ keeps its id after the fade has ended, so the scheduler is asked whether it still runs.
  if (black_ && engine().scheduler().running(black_)) return;
  black_ = startRoutine(screenBlack(tractor));
}

Routine CamEffect::closeVignette(std::string scene, int buildIndex) {
  takeVignette();
  for (int step = 0; step < kVignetteSteps; ++step) {
    if (Vignette* v = _vig.get()) v->intensity = vignetteAt(step);
    // Repeated at each step, so a pause set during the fade does not last into the scene that
    // follows.
    engine().time().timeScale = 1.0f;
    co_await routineEnded(startRoutine(realSeconds(engine().time(), kStepSeconds)));
  }
  if (Vignette* v = _vig.get()) v->intensity = 1.0f;
  if (!scene.empty()) engine().loadScene(scene);
  else if (buildIndex >= 0) engine().loadScene(buildIndex);
}

Routine CamEffect::screenBlack(Ref<Object> tractor) {
  for (int step = 0; step < kBlackSteps; ++step) {
    if (FullScreenImage* black = _black.get()) black->color = Color{0, 0, 0, blackAlphaAt(step)};
    // The swap happens in the one step where the screen is fully black, before that step's wait,
    // so it is hidden from view.
    if (step == kBlackMiddle) {
      if (auto* respawn = scene().findObjectOfType<RespawnMenu>()) respawn->RespawnTracktor(tractor.get());
      else warn(*this, "no RespawnMenu in the scene; the tractor stays");
    }
    co_await routineEnded(startRoutine(realSeconds(engine().time(), kStepSeconds)));
  }
  if (FullScreenImage* black = _black.get()) black->color = Color{0, 0, 0, 0};
}

}  // namespace rd::crash
