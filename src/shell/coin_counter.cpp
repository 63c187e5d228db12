/*
 * Copies the stored coin balance into the object's UiText each frame; without that component it
 * does nothing.
 */
#include "shell/coin_counter.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"

namespace rd {

void CoinCounter::update() {
  auto* label = object().getComponent<UiText>();
  if (!label) return;
  label->text = std::to_string(keys::kCoins.read());
}

}  // namespace rd
