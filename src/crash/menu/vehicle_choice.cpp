/*
 * Stores this entry's index as the chosen vehicle, and on each update shows its mark while the
 * stored choice equals it, so a choice made elsewhere shows too.
 */
#include "crash/menu/vehicle_choice.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "shell/keys.h"

namespace rd::crash {

void VehicleChoice::describe(TypeBuilder<VehicleChoice>& t) {
  t.field("index", &VehicleChoice::index).field("mark", &VehicleChoice::mark).method("Choose", &VehicleChoice::Choose);
}

void VehicleChoice::Choose() { keys::kCurPlayer.write(index); }

void VehicleChoice::update() { setShown(mark.get(), keys::kCurPlayer.read() == index); }

}  // namespace rd::crash
