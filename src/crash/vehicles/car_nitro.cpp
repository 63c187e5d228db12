/*
 * Sets the flame's visibility from the button every frame, without asking whether the vehicle can
 * use nitro at that moment.
 */
#include "crash/vehicles/car_nitro.h"

#include "crash/vehicles/drive_input.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"

namespace rd::crash {

void CarNitro::describe(TypeBuilder<CarNitro>& t) { t.field("_nitro", &CarNitro::_nitro); }

void CarNitro::start() { hide(_nitro); }

void CarNitro::update() { setShown(_nitro.get(), driveInput().boomHeld()); }

}  // namespace rd::crash
