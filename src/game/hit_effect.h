#pragma once
// A hit by something that hurts: when the other object is tagged "Enemy", sparks fly from every
// contact point and the damage marker it carries is handed back for the one hit to take.
#include "platform/core/codec.h"

namespace rd {

class Component;
class Damage;
struct Collision2D;

// The damage marker of an enemy that hit `hit` (null when the other thing is no enemy or carries
// none). An enemy's hit copies `sparks` (when set) at each contact point, marker or not.
const Damage* enemyHit(const Component& hit, const Collision2D& collision, const TemplateRef& sparks);

}  // namespace rd
