#pragma once
// The sandbox ragdoll's dresser, on its root: puts a skin on all twelve part renderers (left and
// right limbs share the skin's one sprite). The spawner picks the skin right after the ragdoll is
// made; a ragdoll marked random picks an enemy skin itself on its first frame.
#include <vector>

#include "game/dress.h"
#include "platform/core/registry.h"
#include "shell/skin.h"

namespace rd {

class SpriteRenderer;

class ReggdolFreetoPlay : public Behaviour {
public:
  static void describe(TypeBuilder<ReggdolFreetoPlay>& t);

  // One side's limbs without a digit, the other side's with 1.
  Ref<SpriteRenderer> Head, Chest, Stomch, Hips, Leg, Foot, Hand, Elbow, Hand1, Elbow1, Leg1, Foot1;
  std::vector<Skin> EnemySkins;  // the enemy skin table last applied (the carrier's)
  bool IsRandom = false;         // pick a random enemy skin on the first frame

  // Dresses in enemy skin i of the carrier.
  void ChangeSkin(int i);
  // Dresses in normal skin i of the scene's NormalCharactor.
  void ChangeNormal(int i);

  void start() override;

private:
  SkinParts parts() const;
};

}  // namespace rd
