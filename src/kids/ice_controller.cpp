/*
 * Breaks an ice block on a tap; crackIce refuses one already being destroyed, so a second tap
 * neither repeats the sound nor reports success.
 */
#include "kids/ice_controller.h"

#include "kids/kids_play.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace rd::kids {

bool crackIce(Behaviour& ice) {
  if (palmOnScreen() || ice.object().destroying()) return false;
  logLine("GetTouch");
  playSound(kIceSound);
  ice.scene().destroy(&ice.object());
  return true;
}

void IceController::onPointerDown(const PointerEvent&) { crackIce(*this); }

}  // namespace rd::kids
