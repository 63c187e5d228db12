#include "runner/chest_part.h"

#include "platform/core/scene.h"
#include "runner/event_script.h"
#include "runner/player_fall.h"

namespace rd::runner {

namespace {
void setOpacity(const std::vector<Ref<SpriteRenderer>>& sprites, float opacity) {
  for (const Ref<SpriteRenderer>& s : sprites)
    if (SpriteRenderer* sprite = s.get()) sprite->color.a = opacity;
}
}  // namespace

void ChestPart::describe(TypeBuilder<ChestPart>& t) {
  describeShared(t);
  t.field("Chest", &ChestPart::Chest).field("InerBody", &ChestPart::InerBody);
}

void ChestPart::start() {
  PartDamage::start();
  eventScript = scene().findObjectOfType<EventScript>();
  Playerfall = scene().findObjectOfType<PlayerFall>() != nullptr;
}

void ChestPart::setOuterOpacity(float opacity) {
  for (const Ref<SpriteRenderer>& s : Chest)
    if (SpriteRenderer* sprite = s.get()) sprite->color = {1, 1, 1, opacity};
}

void ChestPart::setInnerOpacity(float opacity) { setOpacity(InerBody, opacity); }

void ChestPart::innerFaded() {
  // The hit that takes g to 0 or below is the last one that changes g, so this reports once.
  if (g > 0 || !Playerfall) return;
  if (EventScript* events = eventScript.get()) events->kill();
}

}  // namespace rd::runner
