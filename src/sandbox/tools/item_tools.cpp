/*
 * Selects, pins, deletes and undoes sandbox items. Each frame update() records new entries of the
 * manager's spawn list, follows presses to choose the selection and places the bar over it. The
 * button methods act on that selection and push a step to the history, which Undo() pops and
 * reverses. A deleted item is only switched off and taken out of the manager's list, so the
 * history decides when it is destroyed. The known_ set stops a listed item from being recorded as
 * a spawn twice.
 */
#include "sandbox/tools/item_tools.h"

#include <algorithm>

#include "game/balance.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_module.h"
#include "sandbox/follow_camera.h"
#include "sandbox/interaction/pointer_grab.h"
#include "sandbox/manger.h"
#include "sandbox/tools/item_bounds.h"
#include "sandbox/tools/pinned.h"

namespace rd {

namespace {

// The index fills the upper 32 bits and the generation the lower: index 3 with generation 2 gives
// 0x300000002. Two objects with the same index but different generations therefore get different
// keys.
std::uint64_t keyOf(const Object& o) { return (std::uint64_t(o.handleIndex()) << 32) | o.handleGeneration(); }

// A press that went down this frame on the world rather than on a widget.
bool pressedOnTheWorld() {
  const Input& in = input();
  // Pointer 0 has its own test here, so the loop below looks only at touches that are not primary.
  if (in.pointerDown(0) && !uiConsumedPointer()) return true;
  for (const Touch& t : in.touches())
    if (!t.primary && t.phase == TouchPhase::Began && !uiConsumedPointer(t.fingerId)) return true;
  return false;
}

}  // namespace

void ItemTools::describe(TypeBuilder<ItemTools>& t) {
  t.field("Bar", &ItemTools::Bar)
      .field("PinImage", &ItemTools::PinImage)
      .field("PinIcon", &ItemTools::PinIcon)
      .field("UnpinIcon", &ItemTools::UnpinIcon)
      .field("PinMark", &ItemTools::PinMark)
      .field("UndoButton", &ItemTools::UndoButton)
      .field("Screen", &ItemTools::Screen)
      .field("HistoryDepth", &ItemTools::HistoryDepth)
      .method("Freeze", &ItemTools::Freeze)
      .method("Delete", &ItemTools::Delete)
      .method("Undo", &ItemTools::Undo);
}

void ItemTools::start() {
  if (HistoryDepth < 5) {
    warn(*this, "HistoryDepth " + std::to_string(HistoryDepth) + " is below 5; the undo keeps 5 steps");
    // Raised before the cast below, which would turn a negative depth into a huge size.
    HistoryDepth = 5;
  }
  history_ = UndoHistory(static_cast<std::size_t>(HistoryDepth));
  manger_ = Manger::intence.get();
  if (!manger_) warn(*this, "no sandbox manager: spawns are not recorded for undo");
  // What was there before the tools started is the scene, not the player's doing.
  knowSpawned();
  select(nullptr);
}

// Deleted items wait switched off in the history; they go with the tools.
void ItemTools::onDestroy() { dropHistory(); }

void ItemTools::forgetHistory() {
  dropHistory();
  knowSpawned();
  select(nullptr);
}

void ItemTools::dropHistory() {
  // An item that is active again is in play, so only those still switched off are destroyed.
  while (std::optional<ToolStep> step = history_.pop())
    if (step->kind == ToolStep::Kind::Delete && !step->item->activeSelf()) scene().destroy(step->item.get());
}

// Adds the keys without recording steps, so noteSpawns() passes over these items and undo cannot
// remove them.
void ItemTools::knowSpawned() {
  if (Manger* m = manger_.get())
    for (const Ref<Object>& item : m->SpawnedItems)
      if (item) known_.insert(keyOf(*item));
}

void ItemTools::update() {
  if (Canvas* own = object().getComponent<Canvas>(); own && Screen) own->setEnabled(Screen->enabled());
  noteSpawns();
  followPresses();
  // A selection that was destroyed or switched off elsewhere is dropped before the bar is placed.
  if (Object* item = selected_.get(); !item || !item->activeInHierarchy()) selected_.reset();
  placeBar();
  if (Button* undo = UndoButton.get()) undo->interactable = history_.canUndo();
}

void ItemTools::noteSpawns() {
  Manger* m = manger_.get();
  if (!m) return;
  // The insert reports true only for a key not yet in the set, so an item gives one Spawn step. A
  // deleted item keeps its key, and undoing the delete does not count as a new spawn.
  for (const Ref<Object>& item : m->SpawnedItems)
    if (item && known_.insert(keyOf(*item)).second) record({ToolStep::Kind::Spawn, item});
}

void ItemTools::followPresses() {
  const PointerGrab::LastPress& press = PointerGrab::lastPress();
  if (press.frame != seenPress_) {
    seenPress_ = press.frame;
    // A grab selects only in the frame it happened; an older one is just marked as seen. Returning
    // here keeps the same press from clearing the selection below.
    if (press.frame == engine().time().frameCount && press.object) return select(itemOf(press.object.get()));
  }
  if (pressedOnTheWorld()) select(nullptr);
}

Object* ItemTools::itemOf(Object* part) const {
  if (!part) return nullptr;
  // Climbs from the touched part to the nearest ancestor in the spawn list, so touching a limb
  // selects the whole spawned figure.
  if (Manger* m = manger_.get())
    for (Object* at = part; at; at = at->parent())
      if (std::find(m->SpawnedItems.begin(), m->SpawnedItems.end(), at) != m->SpawnedItems.end()) return at;
  return part->root();
}

void ItemTools::select(Object* item) {
  selected_ = item;
  placeBar();
}

void ItemTools::placeBar() {
  RectTransform* bar = Bar.get();
  if (!bar) return;
  Object* item = selected_.get();
  Camera* camera = Camera::main();
  std::optional<Collider2D::Bounds> box = item ? itemBounds(*item) : std::nullopt;
  // An item with no solid collider has no box, so the bar hides although the item stays selected.
  if (!item || !camera || !box) {
    hide(&bar->object());
    return;
  }
  show(&bar->object());
  const bool pinned = Pinned::of(*item) != nullptr;
  if (PinImage) PinImage->sprite = pinned ? UnpinIcon : PinIcon;
  // Above the item's top centre (and its pin), kept on the screen: at an edge it slides along it.
  const float top = box->max.y + (pinned && PinMark ? PinMark->worldSize().y : 0.0f);
  // Pixels divided by this scale are canvas units: at scale 2, a 1920-pixel width is 960 units.
  // The lower limit avoids dividing by zero.
  const float scale = std::max(bar->parentScale().y, 1e-3f);
  const Vec2 screen = Vec2(camera->pixelSize()) / scale;
  const Vec2 size = bar->sizeDelta;
  const Vec2 above = camera->worldToScreen({(box->min.x + box->max.x) / 2, top, 0}) / scale;
  // Here y counts down from the top of the screen, so subtracting the gap moves the bar up: 300
  // becomes 288. It is negated when assigned, because anchoredPosition counts upwards.
  Vec2 at{above.x, above.y - kBarGap};
  // Half the bar's width is kept free at each side: a 200-unit bar on a 960-unit screen stays
  // within 100 to 860. The inner max keeps the upper limit from falling below the lower one, which
  // std::clamp requires.
  at.x = std::clamp(at.x, size.x / 2, std::max(size.x / 2, screen.x - size.x / 2));
  // This y is the bar's bottom edge, so its minimum is the bar's full height.
  at.y = std::clamp(at.y, size.y, std::max(size.y, screen.y));
  bar->anchoredPosition = {at.x, -at.y};
}

void ItemTools::record(ToolStep step) {
  std::optional<ToolStep> dropped = history_.push(std::move(step));
  if (!dropped || dropped->kind != ToolStep::Kind::Delete) return;
  // A delete that can no longer be undone: the item it kept goes for good.
  if (Object* item = dropped->item.get(); item && !item->activeSelf()) scene().destroy(item);
}

void ItemTools::Freeze() {
  Object* item = selected_.get();
  if (!item) return;
  // The item itself tells whether it is pinned, so the toggle stays right after an undo has
  // changed it.
  if (Pinned* pin = Pinned::of(*item)) {
    pin->unfreeze();
    record({ToolStep::Kind::Unfreeze, item});
  } else {
    Pinned::freeze(*item, PinMark);
    record({ToolStep::Kind::Freeze, item});
  }
  placeBar();
}

void ItemTools::Delete() {
  Object* item = selected_.get();
  if (!item) return;
  // The list position is kept in the step so that putBack() can restore the item's place.
  int index = takeOut(*item);
  selected_.reset();
  placeBar();
  record({ToolStep::Kind::Delete, item, index});
}

void ItemTools::Undo() {
  // The reversals below do not go through record(), so an undo adds no step and cannot itself be
  // undone.
  std::optional<ToolStep> step = history_.pop();
  if (!step) return;
  Object& item = *step->item;
  switch (step->kind) {
    case ToolStep::Kind::Spawn:
      destroyItem(item);
      break;
    case ToolStep::Kind::Delete:
      putBack(item, step->index);
      break;
    case ToolStep::Kind::Freeze:
      if (Pinned* pin = Pinned::of(item)) pin->unfreeze();
      break;
    case ToolStep::Kind::Unfreeze:
      Pinned::freeze(item, PinMark);
      break;
  }
  placeBar();
}

void ItemTools::releaseIfControlled(const Object& item) {
  Manger* m = manger_.get();
  Object* player = m ? m->MainPlayer.get() : nullptr;
  // The controlled player may be the item itself or a part somewhere below it.
  if (!player || (player != &item && !player->isChildOf(&item))) return;
  m->ChangePlayerEvent();
  m->MainPlayer.reset();
  if (FollowCamera* cam = m->Cam.get()) cam->Follow.reset();
}

int ItemTools::takeOut(Object& item) {
  releaseIfControlled(item);
  // Stays -1 for an item the manager does not list; putBack() then switches it on without adding
  // it to the list.
  int index = -1;
  if (Manger* m = manger_.get()) {
    auto& list = m->SpawnedItems;
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) {
      index = static_cast<int>(it - list.begin());
      list.erase(it);
    }
  }
  item.setActive(false);
  return index;
}

void ItemTools::putBack(Object& item, int index) {
  item.setActive(true);
  for (Balance* limb : item.getComponentsInChildren<Balance>()) limb->resumeGetUp();
  Manger* m = manger_.get();
  if (!m || index < 0) return;
  auto& list = m->SpawnedItems;
  // The list may have shrunk since the delete: index 5 with three entries left inserts at 3, the
  // end.
  list.insert(list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list)), Ref<Object>(&item));
}

void ItemTools::destroyItem(Object& item) {
  // Taking it out first leaves neither the spawn list nor the player controls holding an object
  // about to be destroyed.
  takeOut(item);
  known_.erase(keyOf(item));
  if (selected_ == &item) selected_.reset();
  scene().destroy(&item);
}

}  // namespace rd
