/*
 * Lets an item be dragged out of the catalogue into the world. A press remembers the item button
 * under the pointer; once the held pointer leaves the panel, pullOut() invokes that button's click
 * and picks up whatever it added to the manager's spawn list. The items then follow the pointer as
 * Kinematic bodies until it is released, when setDown() restores their types and may throw them.
 * Spawning stays with the button's own handlers, so a click that adds nothing leaves nothing to
 * carry.
 */
#include "sandbox/tools/panel_drag_spawn.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"
#include "sandbox/tools/item_bounds.h"

namespace rd {

namespace {

Vec2 worldAt(Vec2 pixel) {
  Camera* camera = Camera::main();
  Vec3 w = camera ? camera->screenToWorld(pixel) : Vec3(0);
  return {w.x, w.y};
}

}  // namespace

void PanelDragSpawn::describe(TypeBuilder<PanelDragSpawn>& t) {
  t.field("Catalogue", &PanelDragSpawn::Catalogue).field("Panel", &PanelDragSpawn::Panel);
}

void PanelDragSpawn::start() {
  manger_ = Manger::intence.get();
  if (!Catalogue || !Panel) warn(*this, "needs Catalogue and Panel; items only spawn by a tap");
}

void PanelDragSpawn::update() {
  const Input& in = input();
  const Vec2 pixel = in.pointerPosition();
  if (in.pointerDown(0)) {
    pressed_ = itemButtonAt(pixel);
    carried_.clear();
  }
  if (carrying()) {
    if (in.pointerHeld(0)) return carryTo(pixel);
    return setDown(pixel);
  }
  Button* button = pressed_.get();
  // Letting go inside the panel just forgets the button; nothing is pulled out.
  if (!button || !in.pointerHeld(0)) {
    pressed_.reset();
    return;
  }
  const RectTransform* panel = Panel.get();
  if (!panel || !panel->object().activeInHierarchy() || inside(panel->screenRect(), pixel)) return;
  // Cleared first, so one press pulls an item out at most once.
  pressed_.reset();
  pullOut(*button, pixel);
}

void PanelDragSpawn::onDisable() {
  // Whatever is carried is set down where it is.
  for (Carried& c : carried_) c.bodies.restore();
  carried_.clear();
  pressed_.reset();
}

Button* PanelDragSpawn::itemButtonAt(Vec2 pixel) const {
  Object* catalogue = Catalogue.get();
  if (!catalogue || !uiConsumedPointer()) return nullptr;
  std::vector<Object*> under = widgetsUnder(pixel);
  if (under.empty()) return nullptr;
  // Climbs from the front widget, since the press may land on a picture or label inside a button.
  // The nearest button decides: if it is disabled, the search ends with nothing.
  for (Object* o = under.front(); o && o != catalogue; o = o->parent()) {
    auto* button = o->getComponent<Button>();
    if (!button) continue;
    return button->interactable && button->isActiveAndEnabled() && o->isChildOf(catalogue) ? button : nullptr;
  }
  return nullptr;
}

void PanelDragSpawn::pullOut(Button& button, Vec2 pixel) {
  Manger* m = manger_.get();
  if (!m) return;
  // New items are recognised by position: with 4 listed before the click and 6 after, entries 4
  // and 5 are carried.
  const size_t before = m->SpawnedItems.size();
  button.onClick.invoke();
  const double now = engine().time().unscaledTime;
  release_.press(now, worldAt(pixel));
  for (size_t i = before; i < m->SpawnedItems.size(); ++i) {
    Object* item = m->SpawnedItems[i].get();
    if (!item) continue;
    Carried c{item, {0, 0}, {}};
    if (std::optional<Collider2D::Bounds> box = itemBounds(*item))
      c.offset = item->position2D() - (box->min + box->max) / 2.0f;
    // The types must be captured before setAll() overwrites them, or restore() would leave the
    // bodies Kinematic.
    c.bodies.capture(*item);
    c.bodies.setAll(RigidBody2D::BodyType::Kinematic);
    carried_.push_back(std::move(c));
  }
  carryTo(pixel);
}

void PanelDragSpawn::carryTo(Vec2 pixel) {
  const Vec2 at = worldAt(pixel);
  release_.move(engine().time().unscaledTime, at);
  for (Carried& c : carried_) {
    Object* item = c.item.get();
    if (!item) continue;
    Vec3 p = item->position();
    // Only x and y follow the pointer; the item keeps its own depth.
    item->setPosition({at.x + c.offset.x, at.y + c.offset.y, p.z});
  }
}

void PanelDragSpawn::setDown(Vec2 pixel) {
  const Vec2 at = worldAt(pixel);
  const double now = engine().time().unscaledTime;
  const Vec2 throwVelocity = release_.throws(now, at) ? release_.velocityAt(now, at) : Vec2(0, 0);
  for (Carried& c : carried_) {
    // The types come back first because setVelocity() skips bodies that are not Dynamic, and
    // carried ones are Kinematic.
    c.bodies.restore();
    c.bodies.setVelocity(throwVelocity);
  }
  carried_.clear();
}

}  // namespace rd
