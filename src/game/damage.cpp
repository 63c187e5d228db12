/*
 * Binds the two damage numbers to their described field names.
 */
#include "game/damage.h"

namespace rd {

void Damage::describe(TypeBuilder<Damage>& t) {
  t.field("DamgeValue", &Damage::DamgeValue).field("HealthValue", &Damage::HealthValue);
}

}  // namespace rd
