/*
 * Finds a stickman's sprites by object name, resets their colour, dresses them in a random skin
 * and keeps its colliders from hitting each other. GetBodyObjects must run before whiten, which
 * goes through `BodyParts`, and before applyRandomSkin, which fills the named slots. Enemy and
 * Hero choose the order and whether to mirror.
 */
#include "crash/stickman/stick_figure.h"

#include <algorithm>

#include "game/dress.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/render/sprite_renderer.h"
#include "shell/item_change.h"

namespace rd::crash {

void StickFigure::GetBodyObjects() {
  // Skips a sprite that is already listed. Two sprites of one name are both listed, and the later
  // one takes the slot.
  auto file = [this](Ref<SpriteRenderer>& slot, SpriteRenderer* r) {
    bool known = std::any_of(BodyParts.begin(), BodyParts.end(), [r](const Ref<SpriteRenderer>& p) { return p.get() == r; });
    if (known) return;
    slot = r;
    BodyParts.emplace_back(r);
  };
  for (SpriteRenderer* r : object().getComponentsInChildren<SpriteRenderer>()) {
    const std::string& n = r->object().name();
    if (n == "Head") file(Head, r);
    else if (n == "spine1") file(Chest, r);
    else if (n == "spine2a") file(Stomch, r);
    else if (n == "spine2") file(Hips, r);
    else if (n == "foot_l") file(Leg, r);
    else if (n == "foot_r") file(RLeg, r);
    else if (n == "Hand_l2") file(Hand, r);
    else if (n == "Hand_l") file(Elbow, r);
    else if (n == "Hand_r2") file(RHand, r);
    else if (n == "Hand_r") file(RElbow, r);
    else if (n == "foot_low") {
      (scondTime ? RFoot : Foot) = r;
      // Both feet share one name, so the order found decides: the first goes to `Foot`, and once
      // this flag is set the next goes to `RFoot`.
      scondTime = true;
      BodyParts.emplace_back(r);
    } else if (n == "foot_low2") {
      (oneTime ? Boat : RBoat) = r;
      // The boots fill the other way round: `RBoat` first, then `Boat`.
      oneTime = true;
      BodyParts.emplace_back(r);
      logLine("Add");
    }
  }
}

void StickFigure::whiten(bool flip) {
  for (auto& part : BodyParts)
    if (SpriteRenderer* r = part.get()) {
      r->color = {1, 1, 1, 1};
      // Toggles the mirroring instead of setting it, so a second call with `flip` turns the sprite
      // back.
      if (flip) r->flipX = !r->flipX;
    }
}

void StickFigure::applyRandomSkin() {
  ItemChange* carrier = ItemChange::Instance.get();
  itemChange = carrier;
  // Without a carrier the template's sprites stay and `ChangeSkinAS` is left alone.
  if (!carrier) return;
  if (carrier->StickMan.empty()) {
    warn(*this, "the carrier's stickman skin table is empty; keeping the template's sprites");
    return;
  }
  const Skin& s = carrier->StickMan[Random::range(0, static_cast<int>(carrier->StickMan.size()))];
  // The right-hand slots go to the fields ending in 1.
  rd::dress(s, {.Head = Head, .Chest = Chest, .Stomch = Stomch, .Hips = Hips, .Leg = Leg, .Leg1 = RLeg, .Foot = Foot,
                .Foot1 = RFoot, .Hand = Hand, .Hand1 = RHand, .Elbow = Elbow, .Elbow1 = RElbow});
  // The boots are the stickman's own part; the ragdolls' skins have none.
  for (const Ref<SpriteRenderer>* boot : {&Boat, &RBoat})
    if (SpriteRenderer* r = boot->get()) r->sprite = s.Boat;
  ChangeSkinAS = true;
}

void StickFigure::ignoreOwnCollisions() {
  // Inactive colliders are included, so a part switched on later is already covered.
  std::vector<Collider2D*> all = object().getComponentsInChildren<Collider2D>(true);
  Physics2D& physics = Physics2D::of(engine());
  // Takes each pair once: 4 colliders make 6 calls.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) physics.ignoreCollision(*all[i], *all[j]);
}

}  // namespace rd::crash
