#pragma once
// The playground's item buttons (one per scene): on a computer a button chooses what E places at
// the pointer (bricks, concrete blocks, the pistol or the rifle); on a phone it places one at once
// in the middle of the view.
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace rd {
class Button;
}

namespace rd::pointer_tools {

class SpawnStuff : public Behaviour {
public:
  static void describe(TypeBuilder<SpawnStuff>& t);

  TemplateRef brickMold, concreteMold, gunMold, akMold;
  Vec3 mousePos{0.0f};  // world units: where E placed the last item
  bool bricks = false, concrete = false, gun = false, ak = false;  // what E places
  Ref<Button> brickbtn, concretebtn, gunbtn, akbtn;

  void BRICKBTN();
  void CONCRETEBTN();
  void GUNBTN();
  void AKBTN();

  void start() override;
  void update() override;

private:
  // On a phone: a copy of `mold` at the centre of the view. Elsewhere: `flag` alone is chosen.
  void choose(const TemplateRef& mold, bool& flag);
  Vec3 pointerWorld() const;

  Subscription onBrick_, onConcrete_, onGun_, onAk_;
};

}  // namespace rd::pointer_tools
