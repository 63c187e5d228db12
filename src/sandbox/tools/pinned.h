#pragma once
// Marks an item the player has pinned in place: every rigid body of the item is Static (each
// body's own type is kept here to give back), a pin is drawn at the top of the item, and the
// finger cannot pick the item up until it is unpinned. The frozen state shows in the bodies'
// types, so whatever records the bodies records it too.
#include "platform/core/registry.h"
#include "platform/render/sprite.h"
#include "sandbox/tools/body_types.h"

namespace rd {

class Pinned : public Behaviour {
public:
  static void describe(TypeBuilder<Pinned>& t);

  static constexpr int kMarkSortingOrder = 60;  // the pin draws over the props and ragdolls

  // Pins `item` (already pinned: the same pin), with `mark` drawn at its top.
  static Pinned& freeze(Object& item, const SpritePtr& mark);
  // The pin on `o` or on the item above it, if any.
  static Pinned* of(const Object& o);

  // Every body gets its own type back, the mark goes and so does this pin.
  void unfreeze();
  // The bodies and the types they had before the pin.
  const BodyTypes& ownTypes() const { return types_; }

  void dumpState(nlohmann::json& out) const override;  // "bodies": the number pinned

private:
  void placeMark(const SpritePtr& sprite);

  BodyTypes types_;
  Ref<Object> mark_;
};

}  // namespace rd
