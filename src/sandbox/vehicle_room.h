#pragma once
// Room for a new vehicle. Everything spawns at the one spawn point, and a car that lands on a car
// keeps bumping it while the two settle: each of those contacts is a vehicle hit, so a stack of
// vehicles soon blows itself up. A vehicle is therefore set down beside the vehicles already at the
// spawn point, to the right, where no vehicle stands under it. Other items still spawn on top of
// whatever is there.
#include <vector>

#include "platform/core/handle.h"

namespace rd {

class Object;

// Whether `item` is a vehicle (it carries vehicle damage somewhere on it).
bool isVehicle(const Object& item);

// Moves the freshly spawned vehicle `item` sideways until no other active vehicle of `spawned` stands
// under it or beside it; anything else is left where it is. Returns how far it moved (units along x).
float moveVehicleToRoom(Object& item, const std::vector<Ref<Object>>& spawned);

}  // namespace rd
