/*
 * Freezes a ragdoll by making its bodies kinematic, which gravity and forces do not move, and
 * keeps them in RB for RBOn to release. On the same first frame it dresses the ragdoll in a random
 * enemy skin if the carrier's ExtraSkins is set.
 */
#include "sandbox/ragdoll/player_handler.h"

#include "game/dress.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "shell/item_change.h"

namespace rd {

void PlayerHandler::describe(TypeBuilder<PlayerHandler>& t) {
  t.field("RBisOff", &PlayerHandler::RBisOff)
      .field("RB", &PlayerHandler::RB)
      .field("Head", &PlayerHandler::Head)
      .field("Chest", &PlayerHandler::Chest)
      .field("Stomch", &PlayerHandler::Stomch)
      .field("Hips", &PlayerHandler::Hips)
      .field("Leg", &PlayerHandler::Leg)
      .field("Foot", &PlayerHandler::Foot)
      .field("Hand", &PlayerHandler::Hand)
      .field("Elbow", &PlayerHandler::Elbow)
      .field("Leg1", &PlayerHandler::Leg1)
      .field("Foot1", &PlayerHandler::Foot1)
      .method("RBOn", &PlayerHandler::RBOn);
}

void PlayerHandler::start() {
  if (!RBisOff) {
    // Bodies already listed are dropped, so that RB holds just the ones frozen here.
    RB.clear();
    for (RigidBody2D* body : object().getComponentsInChildren<RigidBody2D>(true)) {
      body->setBodyType(RigidBody2D::BodyType::Kinematic);
      RB.push_back(body);
    }
  }
  ItemChange* carrier = ItemChange::Instance.get();
  if (carrier && carrier->ExtraSkins) wearRandomEnemySkin();
}

void PlayerHandler::wearRandomEnemySkin() {
  // Needs a live carrier: start checks Instance before it calls this.
  const std::vector<Skin>& table = ItemChange::Instance->EnemySkins;
  if (table.empty()) {
    logLine("PlayerHandler: the carrier has no enemy skins to pick from");
    return;
  }
  const Skin& s = table[static_cast<size_t>(Random::range(0, static_cast<int>(table.size())))];
  dress(s, {.Head = Head, .Chest = Chest, .Stomch = Stomch, .Hips = Hips, .Leg = Leg, .Leg1 = Leg1, .Foot = Foot,
            .Foot1 = Foot1, .Hand = Hand, .Hand1 = {}, .Elbow = Elbow, .Elbow1 = {}});
}

// A second call just sets the same type again. A call before the first frame does not keep the
// ragdoll from freezing, since start collects and freezes the bodies afterwards.
void PlayerHandler::RBOn() {
  for (const auto& ref : RB)
    if (RigidBody2D* body = ref.get()) body->setBodyType(RigidBody2D::BodyType::Dynamic);
}

}  // namespace rd
