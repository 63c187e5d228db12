#pragma once
// Where an item is in the world: the box around the solid colliders on it and below it (triggers,
// such as a blast's reach, are not part of what the player sees).
#include <optional>

#include "platform/physics/collider.h"

namespace rd {

class Object;

// Nothing when the item has no active solid collider.
std::optional<Collider2D::Bounds> itemBounds(const Object& item);

}  // namespace rd
