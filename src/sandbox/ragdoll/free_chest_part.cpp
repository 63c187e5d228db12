/*
 * Spends hits on the chest's outer renderers until f is below zero, then on the inner ones through
 * g, and ends in die. Each layer is a list of renderers that showAll gives one common strength.
 */
#include "sandbox/ragdoll/free_chest_part.h"

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/manger.h"

namespace rd {

namespace {
void showAll(const std::vector<Ref<SpriteRenderer>>& layer, float strength) {
  for (const auto& r : layer) WornPart::showLayer(r.get(), strength);
}
}  // namespace

void FreeChestPart::describe(TypeBuilder<FreeChestPart>& t) {
  describeWornPart(t);
  t.field("Chest", &FreeChestPart::Chest)
      .field("InerBody", &FreeChestPart::InerBody)
      .field("FreeToPlay", &FreeChestPart::FreeToPlay);
}

void FreeChestPart::start() {
  if (takeSceneSettings()) FreeToPlay = true;
}

void FreeChestPart::Damage() {
  if (f >= 0) {
    f = afterHit(f, h);
    showAll(Chest, f);
    // The return keeps one hit from wearing both layers.
    return;
  }
  if (g < 0) return;
  g = afterHit(g, h);
  showAll(InerBody, g);
  if (g <= 0) die();
}

void FreeChestPart::die() {
  Manger* manger = Manger::intence.get();
  Object* ragdoll = object().parent();
  // A missing manager or parent also falls back to switching off the chest alone, even inside the
  // sandbox.
  if (!FreeToPlay || !manger || !ragdoll) {
    object().setActive(false);
    return;
  }
  manger->ChangePlayerEvent();  // the controls let go of this ragdoll first
  ragdoll->setActive(false);
}

}  // namespace rd
