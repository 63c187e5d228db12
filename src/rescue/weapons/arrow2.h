#pragma once
// An arrow that sticks into walls and crates; the first stick counts as one more arrow spent.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class GameManager;

class Arrow2 : public Behaviour {
public:
  static void describe(TypeBuilder<Arrow2>& t);

  Ref<RigidBody2D> thisRigidbody;  // taken on the first frame
  int isHit = 0;
  int AppleHitsCount = 0;
  Ref<GameManager> gameManager;

  static constexpr float kStuckSeconds = 2;

  void onEnable() override;
  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void countOnce();
};

}  // namespace rd::rescue
