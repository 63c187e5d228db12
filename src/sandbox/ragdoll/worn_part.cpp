/*
 * Turns collisions with tagged objects into wear on a body part. takeSceneSettings fetches the
 * blood template and the starting strengths; after that a matching collision spawns blood,
 * refreshes the extra loss and calls the derived class's Damage, which must do the actual wearing
 * down.
 */
#include "sandbox/ragdoll/worn_part.h"

#include <algorithm>
#include <string_view>

#include "game/damage.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/manger.h"

namespace rd {

namespace {
constexpr std::string_view kEnemyTag = "Enemy";
// Outside the sandbox the star-path game supplies the blood; it is known here only by its
// registered name and its "Blood" field.
constexpr std::string_view kStarPathController = "GameControllerSanta";

// Reads a field by name through the type registry, so the component's header is not needed. An
// unregistered type, an unknown field and a value that is not a string all give an empty
// reference.
TemplateRef templateField(const Component& c, std::string_view field) {
  const TypeInfo* info = Registry::global().find(c);
  const FieldInfo* f = info ? info->field(field) : nullptr;
  if (!f) return {};
  Json j = f->write(c, WriteContext{});
  return j.is_string() ? TemplateRef{j.get<std::string>()} : TemplateRef{};
}

TemplateRef starPathBlood(Scene& scene) {
  TemplateRef found;
  scene.forEachObject(
      [&](Object& o) {
        // The visitor returns nothing that could end the walk, so once a template is found the
        // remaining objects are skipped here.
        if (!found.empty()) return;
        for (auto& c : o.components())
          if (!c->destroying() && c->typeName() == kStarPathController) found = templateField(*c, "Blood");
      },
      false);
  return found;
}
}  // namespace

void WornPart::showLayer(SpriteRenderer* layer, float strength) {
  // Strength can lie outside the opacity range: 2 from extra health draws fully opaque, and a
  // spent -0.2 draws fully transparent.
  if (layer) layer->color = Color{1, 1, 1, std::clamp(strength, 0.0f, 1.0f)};
}

bool WornPart::takeSceneSettings() {
  Manger* manger = Manger::intence.get();
  TemplateRef blood = manger ? manger->Blood : starPathBlood(scene());
  // When the scene supplies no blood, the part keeps the template it already has.
  if (!blood.empty()) Blood = blood;
  if (ExtraHealth)
    if (auto* marker = object().getComponentInParent<::rd::Damage>()) f = g = strengthFromHealth(marker->HealthValue);
  return manger != nullptr;
}

void WornPart::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag(kEnemyTag)) return;
  if (!Blood.empty())
    for (const ContactPoint2D& p : collision.contacts)
      spawn(*this, Blood, Vec3(p.point.x, p.point.y, 0.0f));
  // Set before Damage() so that this hit already counts it: a DamgeValue of 250 gives h = 2. A
  // hitter without a marker leaves h as it was.
  if (auto* marker = collision.object->getComponent<::rd::Damage>()) h = extraLoss(marker->DamgeValue);
  Damage();
}

}  // namespace rd
