#pragma once
// A ragdoll's chest: it fades under hits like a limb, over all its skin pictures and then all its
// inner ones, but stays in place; in the ragdoll runner the hit that fades the inner pictures away
// is the ragdoll's death, reported once to the scene's EventScript.
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "runner/part_damage.h"

namespace rd::runner {

class EventScript;

class ChestPart : public PartDamage {
public:
  static void describe(TypeBuilder<ChestPart>& t);

  std::vector<Ref<SpriteRenderer>> Chest;     // the chest's skin
  std::vector<Ref<SpriteRenderer>> InerBody;  // the inner body under it
  Ref<EventScript> eventScript;  // found on the first frame
  bool Playerfall = false;       // the scene has ragdoll runners (set on the first frame)

  void start() override;

protected:
  void setOuterOpacity(float opacity) override;
  void setInnerOpacity(float opacity) override;
  void innerFaded() override;
};

}  // namespace rd::runner
