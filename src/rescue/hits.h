#pragma once
// What the rescue weapons and hazards share: they tell what they touched by a case-sensitive part
// of its object's name, and they reach the enemy a body part belongs to through the figure's
// hierarchy (enemy root -> ragdoll root -> body part; the rescue ragdolls keep every part a direct
// child of the ragdoll root, so "two levels up" is always the enemy).
#include <string>
#include <string_view>

#include "platform/core/codec.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rd::rescue {

class EnemyScript;

inline bool nameHas(const Object* o, std::string_view part) {
  return o && o->name().find(part) != std::string::npos;
}

// The enemy on the parent of the part's parent (part -> ragdoll -> enemy); null when there is none.
EnemyScript* enemyTwoUp(const Object& part);
// The nearest enemy at or above the object; null when there is none.
EnemyScript* enemyAbove(const Object& o);
// Disables every hinge joint on the part, so that it comes off the ragdoll.
void detachPart(Object& part);
// A blood splash or pop at `at`, removed once it has played.
void spawnEffect(const Component& who, const TemplateRef& effect, Vec2 at);
inline constexpr float kEffectSeconds = 2;

}  // namespace rd::rescue
