#pragma once
// The thrown knife: it turns to face where it flies and decides by the name of what it touches
// whether it sticks (walls, crates, stones), cuts a rope, pops a balloon, or kills the enemy whose
// body part it strikes, cutting that part off. An innocent struck loses the level.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
struct Collision2D;
}  // namespace rd

namespace rd::rescue {

class KNIFE : public Behaviour {
public:
  static void describe(TypeBuilder<KNIFE>& t);

  Ref<RigidBody2D> thisRigidbody;  // taken on the first frame
  TemplateRef BloodEffect;
  int isHit = 0;         // 1 once it struck a crate
  bool DidHit = false;   // struck a body part
  bool iscollided = false;

  static constexpr float kStuckSeconds = 2;  // a stuck knife goes after this
  static constexpr float kPush = 40;         // newtons along its flight on the part it strikes

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void strikeBody(const Collision2D& collision);
  void stickFast();
};

}  // namespace rd::rescue
