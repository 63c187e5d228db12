/*
 * Schedules the removal of its own object, Seconds after start runs.
 */
#include "sandbox/effect_lifetime.h"

#include "platform/core/scene.h"

namespace rd {

void EffectLifetime::describe(TypeBuilder<EffectLifetime>& t) { t.field("Seconds", &EffectLifetime::Seconds); }

void EffectLifetime::start() { scene().destroy(&object(), Seconds); }

}  // namespace rd
