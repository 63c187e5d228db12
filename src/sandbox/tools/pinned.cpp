#include "sandbox/tools/pinned.h"

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/interaction/pointer_grab.h"
#include "sandbox/tools/item_bounds.h"

namespace rd {

void Pinned::describe(TypeBuilder<Pinned>&) {}

Pinned& Pinned::freeze(Object& item, const SpritePtr& mark) {
  if (Pinned* pin = item.getComponent<Pinned>()) return *pin;
  // A finger holding a part lets go first, so the part is not left carried (kinematic) under the pin.
  for (PointerGrab* grab : item.getComponentsInChildren<PointerGrab>()) grab->letGo();
  auto* pin = item.addComponent<Pinned>();
  pin->types_.capture(item);
  pin->types_.setAll(RigidBody2D::BodyType::Static);
  pin->placeMark(mark);
  return *pin;
}

Pinned* Pinned::of(const Object& o) {
  for (const Object* at = &o; at; at = at->parent())
    if (auto* pin = at->getComponent<Pinned>()) return pin;
  return nullptr;
}

void Pinned::placeMark(const SpritePtr& sprite) {
  if (!sprite) return;
  std::optional<Collider2D::Bounds> box = itemBounds(object());
  Vec3 at = object().position();
  // The pin's point (the bottom of its picture) on the item's top.
  if (box) at = {(box->min.x + box->max.x) / 2, box->max.y + sprite->worldSize().y / 2, at.z - 1};
  Object* mark = scene().createObject("Pin", &object());
  mark->setPosition(at);
  // Upright and its natural size, whatever the item's turn and scale (a ground piece is scaled).
  mark->setRotation(Quat(1, 0, 0, 0));
  Vec3 scale = object().lossyScale();
  if (scale.x != 0 && scale.y != 0 && scale.z != 0) mark->setLocalScale(Vec3(1) / scale);
  auto* renderer = mark->addComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = kMarkSortingOrder;
  mark_ = mark;
}

void Pinned::unfreeze() {
  types_.restore();
  if (Object* mark = mark_.get()) scene().destroy(mark);
  scene().destroy(this);
}

void Pinned::dumpState(nlohmann::json& out) const { out["bodies"] = types_.bodies().size(); }

}  // namespace rd
