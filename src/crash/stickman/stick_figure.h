#pragma once
// What every stickman of the crash mode shares: its fourteen body parts found by object name, and
// a random skin from the carrier's stickman table. `Enemy` and `Hero` build on it.
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/sprite_renderer.h"

namespace rd {
class SpriteRenderer;
class ItemChange;
}  // namespace rd

namespace rd::crash {

class StickFigure : public Behaviour {
public:
  Ref<ItemChange> itemChange;
  Ref<SpriteRenderer> Head, Chest, Stomch, Hips, RLeg, Leg, RFoot, Foot, RHand, Hand, RElbow, Elbow, RBoat, Boat;
  std::vector<Ref<SpriteRenderer>> BodyParts;
  bool oneTime = false, scondTime = false;
  bool ChangeSkinAS = false;

  // Files every active sprite renderer of the hierarchy into its part slot by its object's name.
  void GetBodyObjects();

protected:
  template <class T>
  static void describeParts(TypeBuilder<T>& t);
  // Every part white and opaque; mirrored when `flip` (stickmen of the levels face left).
  void whiten(bool flip);
  // The sprites of a random record of the carrier's stickman table; the template's own without one.
  void applyRandomSkin();
  // No two colliders of the stickman collide with each other.
  void ignoreOwnCollisions();
};

template <class T>
void StickFigure::describeParts(TypeBuilder<T>& t) {
  t.field("Head", &StickFigure::Head)
      .field("Chest", &StickFigure::Chest)
      .field("Stomch", &StickFigure::Stomch)
      .field("Hips", &StickFigure::Hips)
      .field("RLeg", &StickFigure::RLeg)
      .field("Leg", &StickFigure::Leg)
      .field("RFoot", &StickFigure::RFoot)
      .field("Foot", &StickFigure::Foot)
      .field("RHand", &StickFigure::RHand)
      .field("Hand", &StickFigure::Hand)
      .field("RElbow", &StickFigure::RElbow)
      .field("Elbow", &StickFigure::Elbow)
      .field("RBoat", &StickFigure::RBoat)
      .field("Boat", &StickFigure::Boat)
      .field("ChangeSkinAS", &StickFigure::ChangeSkinAS);
}

}  // namespace rd::crash
