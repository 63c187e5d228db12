#pragma once
// The purchase confirmation panel's holder: the panel with its OK and no buttons, and the click
// sound the OK button plays after a purchase, and the label that shows the price being confirmed.
// The price tags take the panel and the OK button from it; the no button's closing of the panel is
// scene data.
#include "platform/core/codec.h"
#include "platform/core/registry.h"

namespace rd {
class Button;
class SoundSource;
class UiText;
}  // namespace rd

namespace rd::crash {

class BuyLevel : public Behaviour {
public:
  static void describe(TypeBuilder<BuyLevel>& t);

  Ref<Button> _okBuy;       // the panel's OK button (scene)
  Ref<Button> _noBuy;       // the panel's no button (scene)
  Ref<Object> _panelBuy;    // the panel (scene)
  Ref<SoundSource> _audio;  // its own sound source, taken on the first frame
  AssetPath _clip;          // the click sound (scene)
  Ref<UiText> _txtPrice;    // the panel's price label (scene; none: the panel shows no price)

  void PlayClickSound();
  // The no button: the scene data closes the panel.
  void ButtonNo() {}

  void start() override;
};

}  // namespace rd::crash
