#pragma once
// The chest of a ragdoll, worn away by "Enemy" hits like a limb (the outer renderers `Chest`, then
// the inner renderers `InerBody`); when the inner layer is spent the ragdoll is gone: inside the
// sandbox control is released and the whole ragdoll deactivated, elsewhere only the chest.
// With h = 0 that is the 12th hit.
#include <vector>

#include "platform/core/registry.h"
#include "sandbox/ragdoll/worn_part.h"

namespace rd {

class FreeChestPart : public WornPart {
public:
  static void describe(TypeBuilder<FreeChestPart>& t);

  std::vector<Ref<SpriteRenderer>> Chest;     // the outer layer (the skin)
  std::vector<Ref<SpriteRenderer>> InerBody;  // the inner layer under it
  bool FreeToPlay = false;                    // set on the first frame: inside the sandbox

  void Damage() override;
  void start() override;

private:
  void die();
};

}  // namespace rd
