/*
 * Sorts a collision by the other object's tag, spawns the sparks for an enemy and then looks up
 * its marker, leaving the caller to apply the damage.
 */
#include "game/hit_effect.h"

#include <string_view>

#include "game/damage.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"

namespace rd {
namespace {
constexpr std::string_view kEnemyTag = "Enemy";
}  // namespace

const Damage* enemyHit(const Component& hit, const Collision2D& collision, const TemplateRef& sparks) {
  if (!collision.object || !collision.object->compareTag(kEnemyTag)) return nullptr;
  // One copy a contact: three contact points give three, all at z 0.
  if (!sparks.empty())
    for (const ContactPoint2D& p : collision.contacts) spawn(hit, sparks, Vec3(p.point.x, p.point.y, 0.0f));
  return collision.object->getComponent<Damage>();
}

}  // namespace rd
