/*
 * Registers the pad's strength, which the vehicles read in their own trigger callbacks.
 */
#include "crash/vehicles/nitro.h"

namespace rd::crash {

void Nitro::describe(TypeBuilder<Nitro>& t) { t.field("speed", &Nitro::speed); }

}  // namespace rd::crash
