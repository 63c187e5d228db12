#pragma once
// A self-launching arrow (the arrow devices fire these): it flies off along its own right direction,
// takes the fruit ("Obstacle") it passes, sticks into platforms and knives, sets off TNT, pops
// balloons, cuts ropes, kills the enemy whose body part it strikes and loses the level on an
// innocent. Several tests may match one name; each matching one runs, in this order.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_codec.h"

namespace rd {
class Collider2D;
class RigidBody2D;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class GameManager;

class ArrowScript : public Behaviour {
public:
  static void describe(TypeBuilder<ArrowScript>& t);

  std::vector<SpritePtr> Enjections;  // one is picked for the arrow's first child
  TemplateRef BloodEffect, BaloonPopEffect;
  Ref<RigidBody2D> thisrigidbody;
  bool isHit = false;
  int AppleHitsCount = 0;  // fruit taken
  Ref<GameManager> gameManager;

  static constexpr float kLaunchImpulse = 100;
  static constexpr float kBodyPush = 2500;    // newtons on a struck body part
  static constexpr float kStuckSeconds = 2;

  void onEnable() override;
  void start() override;
  void onTriggerEnter(Collider2D& other) override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void dropBody();
  void strikeBody(const Collision2D& collision);
};

}  // namespace rd::rescue
