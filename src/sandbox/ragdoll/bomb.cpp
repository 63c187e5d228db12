/*
 * Spawns the FX template at the bomb's current position; with no template set it logs the object's
 * path and spawns nothing.
 */
#include "sandbox/ragdoll/bomb.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rd {

void Bomb::describe(TypeBuilder<Bomb>& t) { t.field("FX", &Bomb::FX).method("BlastFX", &Bomb::BlastFX); }

void Bomb::BlastFX() {
  if (FX.empty()) {
    logLine("Bomb: " + object().path() + " has no blast effect");
    return;
  }
  spawn(*this, FX, object().position());
}

}  // namespace rd
