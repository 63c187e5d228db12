/*
 * Runs a timed progress display and a scene load as two routines that start together and share no
 * state. The bar therefore shows elapsed time, not how far the load has come, and neither routine
 * waits for the other.
 */
#include "shell/loading_screen.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/links.h"
#include "platform/services/log_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"
#include "shell/scene_links.h"

namespace rd {

void LoadingScreen::describe(TypeBuilder<LoadingScreen>& t) {
  t.field("progressBar", &LoadingScreen::progressBar)
      .field("progressText", &LoadingScreen::progressText)
      .field("scenename", &LoadingScreen::scenename);
  t.method("MoreButton", &LoadingScreen::MoreButton);
}

void LoadingScreen::start() {
  startRoutine(AnimateProgressBar());
  startRoutine(LoadScene(scenename));
}

Routine LoadingScreen::AnimateProgressBar() {
  for (float t = 0; t < 1; t += engine().time().deltaTime) {
    // The cast drops the fraction: t = 0.429 gives 42, shown as "42%". The loop ends once t
    // reaches 1, so 100 is not shown.
    const int p = static_cast<int>(t * 100);
    if (UiText* text = progressText.get()) text->text = std::to_string(p) + "%";
    if (Slider* bar = progressBar.get()) bar->setValue(static_cast<float>(p));
    co_await nextFrame();
  }
}

// The name is taken by value, so the routine keeps its own copy across its waits.
Routine LoadingScreen::LoadScene(std::string scenename) {
  co_await seconds(0.1f);
  auto load = engine().loadSceneAsync(scenename);
  if (!load) {
    warn(*this, "cannot load the scene '" + printableForLog(scenename) + "'; back to the menu");
    engine().loadScene(kHubBuildIndex);
    // Leaving here matters: the code below uses load without another null check.
    co_return;
  }
  // The switch is held back until the loop below sees progress of at least 0.9.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    if (load->progress >= 0.9f) load->allowSceneActivation = true;
    co_await nextFrame();
  }
}

void LoadingScreen::MoreButton() { openLink(keys::kMoreAppLink.read()); }

}  // namespace rd
