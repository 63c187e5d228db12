#pragma once
// The settings panel of a crash run: the camera zoom, slow-motion and blood sliders, each stored
// under its own key when it moves. Blood acts at once; zoom and slow motion from the next run.
#include "platform/core/registry.h"

namespace rd {
class Slider;
}

namespace rd::crash {

class IGameManager;

class GameSettings : public Behaviour {
public:
  static void describe(TypeBuilder<GameSettings>& t);

  float _camZoom = 17;  // slider value; the camera's size is 34 minus it
  float _slowMo = 1.7f;
  float _blood = 0;
  Ref<Slider> _sliderCam, _sliderSlowMo, _sliderBlood;
  Ref<IGameManager> _iManager;

  void ChangeCamZoom();
  void ChangeSlowMo();
  void ChangeBlood();

  void awake() override;
  void start() override;
};

}  // namespace rd::crash
