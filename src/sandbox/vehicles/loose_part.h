#pragma once
// How a vehicle lets go of one of its parts: the part leaves for the scene root where it is, and
// becomes a physics object of its own shaped like its sprite, with a little shove. It falls clear
// of the vehicle it came from instead of wedging itself between that vehicle and the ground.
namespace rd {

class Object;

void shedPart(Object& part, const Object& vehicle);

}  // namespace rd
