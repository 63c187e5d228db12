/*
 * Holds the panel parts that each price tag looks up in the scene, and plays one click sound for
 * the OK button.
 */
#include "crash/menu/buy_level.h"

#include "platform/audio/sound_source.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"

namespace rd::crash {

void BuyLevel::describe(TypeBuilder<BuyLevel>& t) {
  t.field("_okBuy", &BuyLevel::_okBuy)
      .field("_noBuy", &BuyLevel::_noBuy)
      .field("_panelBuy", &BuyLevel::_panelBuy)
      .field("_clip", &BuyLevel::_clip)
      .field("_txtPrice", &BuyLevel::_txtPrice)
      .method("PlayClickSound", &BuyLevel::PlayClickSound)
      .method("ButtonNo", &BuyLevel::ButtonNo);
}

void BuyLevel::start() { _audio = object().getComponent<SoundSource>(); }

void BuyLevel::PlayClickSound() {
  // Silent when the object has no sound source or the scene names no clip.
  if (SoundSource* audio = _audio.get(); audio && !_clip.empty()) audio->playOneShot(_clip);
}

}  // namespace rd::crash
