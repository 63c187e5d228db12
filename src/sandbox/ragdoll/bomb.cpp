#include "sandbox/ragdoll/bomb.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rd {

void Bomb::describe(TypeBuilder<Bomb>& t) { t.field("FX", &Bomb::FX).method("BlastFX", &Bomb::BlastFX); }

void Bomb::BlastFX() {
  if (FX.empty()) {
    logLine("Bomb: " + object().path() + " has no blast effect");
    return;
  }
  engine().instantiate(FX.name, object().position(), Quat(1, 0, 0, 0));
}

}  // namespace rd
