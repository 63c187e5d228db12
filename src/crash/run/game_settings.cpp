/*
 * Loads three stored slider values, places the knobs, and writes a value back when its change
 * method is called. Blood is loaded in awake and the rest in start; all three must be loaded
 * before the knobs are set. Only the blood change is also passed to the running manager, which
 * otherwise reads its settings when it starts.
 */
#include "crash/run/game_settings.h"

#include "crash/run/i_game_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/slider.h"
#include "shell/keys.h"

namespace rd::crash {

void GameSettings::describe(TypeBuilder<GameSettings>& t) {
  t.field("_camZoom", &GameSettings::_camZoom)
      .field("_slowMo", &GameSettings::_slowMo)
      .field("_blood", &GameSettings::_blood)
      .field("_sliderCam", &GameSettings::_sliderCam)
      .field("_sliderSlowMo", &GameSettings::_sliderSlowMo)
      .field("_sliderBlood", &GameSettings::_sliderBlood)
      .method("ChangeCamZoom", &GameSettings::ChangeCamZoom)
      .method("ChangeSlowMo", &GameSettings::ChangeSlowMo)
      .method("ChangeBlood", &GameSettings::ChangeBlood);
}

void GameSettings::awake() {
  _iManager = scene().findObjectOfType<IGameManager>();
  _blood = keys::kSliderBlood.readSeeded();
}

void GameSettings::start() {
  _camZoom = keys::kSliderCam.readSeeded();
  _slowMo = keys::kSliderSlowMo.readSeeded();
  // Placing the knobs must not write the keys back through the sliders' events.
  if (Slider* s = _sliderCam.get()) s->setValueWithoutNotify(_camZoom);
  if (Slider* s = _sliderSlowMo.get()) s->setValueWithoutNotify(_slowMo);
  if (Slider* s = _sliderBlood.get()) s->setValueWithoutNotify(_blood);
}

// Without a slider the field keeps its value and that value is stored again. The same holds for
// the other two change methods.
void GameSettings::ChangeCamZoom() {
  if (Slider* s = _sliderCam.get()) _camZoom = s->value();
  keys::kSliderCam.write(_camZoom);
}

void GameSettings::ChangeSlowMo() {
  if (Slider* s = _sliderSlowMo.get()) _slowMo = s->value();
  keys::kSliderSlowMo.write(_slowMo);
}

void GameSettings::ChangeBlood() {
  if (Slider* s = _sliderBlood.get()) _blood = s->value();
  keys::kSliderBlood.write(_blood);
  // The manager has its own copy, read from the key at its start, so storing the key alone would
  // not reach the current run.
  if (IGameManager* m = _iManager.get()) m->_blood = _blood;
}

}  // namespace rd::crash
