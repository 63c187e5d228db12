/*
 * Carries out the sandbox screen's button presses, mostly by showing and hiding panels that are
 * wired in as references. Pause and slow motion work on the engine's one shared clock, which
 * outlives this screen, so normalTime puts it back on resume and on destruction. Clearing and
 * leaving are both scene loads, and the weather buttons switch objects owned by the Weather found
 * in start.
 */
#include "sandbox/new_ui.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/services/links.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_image.h"
#include "sandbox/weather.h"
#include "shell/keys.h"

namespace rd {

namespace {
constexpr float kPausedTimeScale = 0.0001f;  // not 0: time still creeps, so nothing divides by it
constexpr float kSlowMotionScale = 0.5f;
// Physics steps per real second stay the same in slow motion, so bodies move smoothly.
constexpr float kFixedStep = 0.02f;

}  // namespace

void NewUI::describe(TypeBuilder<NewUI>& t) {
  t.field("ItemUI", &NewUI::ItemUI)
      .field("AllItemsUi", &NewUI::AllItemsUi)
      .field("PausePanel", &NewUI::PausePanel)
      .field("ItemShowButton", &NewUI::ItemShowButton)
      .field("SlomoBtn", &NewUI::SlomoBtn)
      .field("ColorButtonPress", &NewUI::ColorButtonPress)
      .field("scrollRect", &NewUI::scrollRect)
      .field("SlowMoText", &NewUI::SlowMoText)
      .field("WeatherPanel", &NewUI::WeatherPanel)
      .field("SlowMoIsOn", &NewUI::SlowMoIsOn)
      .field("weather", &NewUI::weather)
      .method("ItemShow", &NewUI::ItemShow)
      .method("ItemClose", &NewUI::ItemClose)
      .method("AllItemShow", &NewUI::AllItemShow)
      .method("ClearAllItem", &NewUI::ClearAllItem)
      .method("PauseGame", &NewUI::PauseGame)
      .method("ResumeGame", &NewUI::ResumeGame)
      .method("ExitGame", &NewUI::ExitGame)
      .method("SlowMo", &NewUI::SlowMo)
      .method("Rain", &NewUI::Rain)
      .method("Snow", &NewUI::Snow)
      .method("Sun", &NewUI::Sun)
      .method("More", &NewUI::More);
}

void NewUI::start() { weather = scene().findObjectOfType<Weather>(true); }

void NewUI::ItemShow() {
  show(ItemUI);
  hide(ItemShowButton);
}

void NewUI::ItemClose() {
  hide(ItemUI);
  show(ItemShowButton);
}

// Every page is hidden before the index is checked, so an index outside the list, such as -1,
// closes them all and leaves the scroll view's content unchanged.
void NewUI::AllItemShow(int NowOpen) {
  for (auto& page : AllItemsUi) hide(page);
  if (NowOpen < 0 || NowOpen >= static_cast<int>(AllItemsUi.size())) return;
  Object* page = AllItemsUi[NowOpen].get();
  if (!page) return;
  // The scroll view has a single content slot, so it must be pointed at the page being opened or
  // it would go on scrolling the previous one.
  if (ScrollView* view = scrollRect.get()) view->content = page->getComponent<RectTransform>();
  page->setActive(true);
}

// Reloads the scene instead of removing objects one by one; the clock is reset on the way by
// onDestroy.
void NewUI::ClearAllItem() { engine().loadScene("Game"); }

void NewUI::ExitGame() { engine().loadScene("Main"); }

void NewUI::PauseGame() {
  engine().time().timeScale = kPausedTimeScale;
  show(PausePanel);
}

void NewUI::ResumeGame() {
  normalTime();
  hide(PausePanel);
}

void NewUI::onDestroy() { normalTime(); }

void NewUI::normalTime() {
  Time& time = engine().time();
  time.timeScale = 1;
  time.fixedDeltaTime = kFixedStep;
}

void NewUI::SlowMo() {
  SlowMoIsOn = !SlowMoIsOn;
  Time& time = engine().time();
  time.timeScale = SlowMoIsOn ? kSlowMotionScale : 1.0f;
  // The step shrinks with the scale: at 0.5 it is 0.01 game seconds, which takes 0.02 real seconds
  // to pass, the same 50 steps per real second as at full speed.
  time.fixedDeltaTime = kFixedStep * time.timeScale;
  if (UiImage* button = SlomoBtn.get()) button->color = SlowMoIsOn ? ColorButtonPress : Color{1, 1, 1, 1};
  setShown(SlowMoText.get(), SlowMoIsOn);
}

// Rain and snow exclude each other, so each button hides the other effect, and Sun hides both.
void NewUI::Rain() {
  if (Weather* w = weather.get()) {
    show(w->Rain);
    hide(w->Snow);
  }
}

void NewUI::Snow() {
  if (Weather* w = weather.get()) {
    hide(w->Rain);
    show(w->Snow);
  }
}

void NewUI::Sun() {
  if (Weather* w = weather.get()) {
    hide(w->Rain);
    hide(w->Snow);
  }
}

void NewUI::More() { openLink(keys::kChannelLink.read()); }

}  // namespace rd
