#pragma once
// On the root of each enemy of a rescue level: on its first frame it puts the rescue ragdoll in
// place (the figure facing the player), and it counts its own death exactly once, one frame after
// a weapon or hazard reported it; the dead figure falls and fades, then the enemy goes.
#include <vector>

#include "platform/core/registry.h"
#include "rescue/ragdoll/ragdoll_body.h"

namespace rd::rescue {

class GameManager;

class EnemyScript : public Behaviour {
public:
  static void describe(TypeBuilder<EnemyScript>& t);

  bool IsDead = false;
  bool forCount = false;   // a death waiting to be counted
  float a = 1;             // opacity of the fading figure
  std::vector<Ref<Object>> connectedbaloons;  // balloons tied to this enemy, removed with it

  // The ragdolls used when the carrier has none: facing right (the player is to the right of the
  // enemy) and facing left.
  static constexpr const char* kDefaultLeft = "rescue/player_left";
  static constexpr const char* kDefaultRight = "rescue/player_right";
  static constexpr float kFadeSeconds = 30;  // per renderer; a figure of n renderers fades n times faster

  // A weapon or hazard killed this enemy; counted once, after the frame's updates.
  void markDead();
  RagdollBody* ragdoll() const { return ragdoll_.get(); }

  void onEnable() override;
  void start() override;
  void lateUpdate() override;

private:
  TemplateRef pickTemplate() const;
  void fade();

  Ref<RagdollBody> ragdoll_;
  Ref<GameManager> gameManager_;
};

}  // namespace rd::rescue
