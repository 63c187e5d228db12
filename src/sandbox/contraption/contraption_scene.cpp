/*
 * Translates between live spawned objects and plain contraption data. Capturing walks the
 * manager's spawned list and notes, for each item, what its SpawnRecord says it was made from,
 * which parts it still has and how its bodies stand and move. Rebuilding runs the other way in a
 * fixed order: spawn a fresh copy, dress it, match its parts, pose it. Paths relative to the
 * item's root tie saved parts and bodies to those of the new copy. checkContraption changes
 * nothing and belongs before rebuildContraption, which clears the scene first.
 */
#include "sandbox/contraption/contraption_scene.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_library.h"
#include "sandbox/alfabit.h"
#include "sandbox/contraption/spawn_record.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/normal_charactor.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"
#include "sandbox/tools/item_tools.h"
#include "sandbox/vehicles/car_damge.h"
#include "sandbox/tools/pinned.h"
#include "shell/item_change.h"

namespace rd {

namespace {

using BodyType = RigidBody2D::BodyType;

// Uses the name's index in the enum's name list as the value. The name must be in that list: for
// any other the index is the list's length, which matches no listed type.
BodyType bodyTypeNamed(const std::string& name) {
  const auto& names = EnumNames<BodyType>::names();
  return static_cast<BodyType>(std::find(names.begin(), names.end(), name) - names.begin());
}

// "Chest" for /Ragdoll/Chest below /Ragdoll; "" for the root itself.
std::string pathBelow(const Object& root, const Object& o) {
  // The extra 1 skips the slash: "/Ragdoll" has 8 characters, so the result starts at index 9. The
  // object must be the root or lie below it.
  const std::string full = o.path(), base = root.path();
  return full.size() > base.size() ? full.substr(base.size() + 1) : std::string();
}

// Looks through the three template lists and then the single letter template, which is in none of
// these lists' checks.
bool inCatalogue(const Manger& m, const std::string& name) {
  auto has = [&](const std::vector<TemplateRef>& list) {
    return std::any_of(list.begin(), list.end(), [&](const TemplateRef& t) { return t.name == name; });
  };
  return has(m.SpawnItems) || has(m.BuyItems) || has(m.EpicCharactor) || m.Alfabit.name == name;
}

// Gives 0 when the object holding the table is absent, so checkContraption then refuses any skin
// from 0 up but still accepts -1. The cast to int keeps that comparison signed.
int skinCount(const Manger& m, bool normal) {
  if (!normal) return ItemChange::Instance ? static_cast<int>(ItemChange::Instance->EnemySkins.size()) : 0;
  const auto* holder = m.scene().findObjectOfType<NormalCharactor>(true);
  return holder ? static_cast<int>(holder->NormalRegdool.size()) : 0;
}

bool listed(const std::vector<std::string>& paths, const std::string& path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Lists parts depth first, without the root. A part counts as hidden by its own switch, not its
// parent's, so matchParts can set each switch separately.
void collectParts(const Object& root, const Object& o, SavedItem& saved) {
  for (const Object* child : o.children()) {
    saved.parts.push_back(pathBelow(root, *child));
    if (!child->activeSelf()) saved.hidden.push_back(saved.parts.back());
    collectParts(root, *child, saved);
  }
}

// Gives a fresh copy the parts the saved item had: the ones it had lost go, the others are
// switched on or off as they were.
void matchParts(Object& root, Object& o, const SavedItem& saved) {
  // Walks a copy of the child list, because destroying a child may change the original during the
  // loop.
  for (Object* child : std::vector<Object*>(o.children())) {
    const std::string path = pathBelow(root, *child);
    if (!listed(saved.parts, path)) {
      root.scene().destroy(child);
      // The lost part's own children go with it, so there is no need to descend.
      continue;
    }
    child->setActive(!listed(saved.hidden, path));
    matchParts(root, *child, saved);
  }
}

SavedItem capture(Object& item) {
  SavedItem saved;
  saved.position = item.position();
  saved.rotation = item.rotationZ();
  if (const auto* record = item.getComponent<SpawnRecord>()) {
    saved.templateName = record->Template;
    saved.skin = record->Skin;
    saved.normalSkin = record->NormalSkin;
    saved.letter = record->Letter;
    saved.ground = record->Ground ? record->Ground->name() : std::string();
    saved.size = record->Size;
  }
  if (const auto* car = item.getComponentInChildren<CarDamge>(true)) saved.vehicleHealth = car->Health;
  const Pinned* pin = item.getComponent<Pinned>();
  saved.pinned = pin != nullptr;
  for (const RigidBody2D* body : item.getComponentsInChildren<RigidBody2D>(true)) {
    BodyType type = body->bodyType();
    // For a pinned item the type kept by the pin replaces the body's current one; pose restores
    // that type and then freezes the item again.
    if (pin)
      for (const auto& [ref, own] : pin->ownTypes().bodies())
        if (ref.get() == body) type = own;
    saved.bodies.push_back({pathBelow(item, body->object()), EnumNames<BodyType>::names()[static_cast<int>(type)],
                            body->position(), body->rotation(), body->velocity(), body->angularVelocity()});
  }
  collectParts(item, item, saved);
  return saved;
}

Object* spawnItem(const SavedItem& saved, Manger& m) {
  if (!saved.ground.empty()) {
    // Success is read from the list growing: with 3 items before and 4 after, the last one is the
    // new piece. Its place is set later by pose.
    const std::size_t before = m.SpawnedItems.size();
    m.SpawnGround(SpriteLibrary::global().find(saved.ground), saved.size);
    return m.SpawnedItems.size() > before ? m.SpawnedItems.back().get() : nullptr;
  }
  Object* item = m.engine().instantiate(saved.templateName, saved.position, rotationZ(saved.rotation));
  if (!item) return nullptr;
  // Listed and recorded by hand here, so the rebuilt item can be saved again and cleared by the
  // next load.
  m.SpawnedItems.push_back(item);
  SpawnRecord& record = SpawnRecord::of(*item);
  record.Template = saved.templateName;
  record.Skin = saved.skin;
  record.NormalSkin = saved.normalSkin;
  record.Letter = saved.letter;
  return item;
}

void dress(Object& item, const SavedItem& saved) {
  if (saved.skin >= 0)
    if (auto* ragdoll = item.getComponent<ReggdolFreetoPlay>())
      saved.normalSkin ? ragdoll->ChangeNormal(saved.skin) : ragdoll->ChangeSkin(saved.skin);
  if (saved.letter >= 0)
    if (auto* letter = item.getComponentInChildren<::rd::Alfabit>()) letter->ChangeImage(saved.letter);
}

// Poses every saved body of the item.
void pose(Object& item, const SavedItem& saved) {
  // The root is placed before the bodies, since moving it afterwards would carry the parts below
  // it away from their saved places.
  item.setPosition(saved.position);
  item.setRotationZ(saved.rotation);
  for (RigidBody2D* body : item.getComponentsInChildren<RigidBody2D>(true)) {
    // Parts that matchParts has just destroyed can still turn up in this search.
    if (body->object().destroying()) continue;
    const std::string path = pathBelow(item, body->object());
    auto it = std::find_if(saved.bodies.begin(), saved.bodies.end(), [&](const SavedBody& b) { return b.path == path; });
    // A body with no saved entry keeps the state the fresh copy gave it.
    if (it == saved.bodies.end()) continue;
    body->setBodyType(bodyTypeNamed(it->type));
    body->setPosition(it->position);
    body->setRotation(it->rotation);
    body->setVelocity(it->velocity);
    body->setAngularVelocity(it->spin);
  }
  if (auto* car = item.getComponentInChildren<CarDamge>(true); car && saved.vehicleHealth >= 0)
    car->Health = saved.vehicleHealth;
  if (!saved.pinned) return;
  const ItemTools* tools = item.scene().findObjectOfType<ItemTools>(true);
  // Freezing comes last, when the saved types and poses are already in place. Without an ItemTools
  // in the scene the pin gets no mark.
  Pinned::freeze(item, tools ? tools->PinMark : nullptr);
}

}  // namespace

Contraption captureContraption(const Manger& manger) {
  Contraption c;
  for (const Ref<Object>& ref : manger.SpawnedItems)
    // An item that blew up is switched off for good: it is not part of the contraption any more.
    if (Object* item = ref.get(); item && !item->destroying() && item->activeSelf()) c.items.push_back(capture(*item));
  return c;
}

// Stops at the first problem and counts items from 0. A ground piece needs only its sprite; other
// items need a catalogue template and a skin within the table, so with 5 skins the indices 0 to 4
// pass.
std::string checkContraption(const Contraption& contraption, const Manger& manger) {
  for (std::size_t i = 0; i < contraption.items.size(); ++i) {
    const SavedItem& item = contraption.items[i];
    const std::string which = "item " + std::to_string(i);
    if (!item.ground.empty()) {
      if (!SpriteLibrary::global().find(item.ground)) return which + ": no ground sprite \"" + item.ground + "\" here";
      continue;
    }
    if (!inCatalogue(manger, item.templateName)) return which + ": \"" + item.templateName + "\" is not in the catalogue";
    if (item.skin >= skinCount(manger, item.normalSkin)) return which + ": no skin " + std::to_string(item.skin);
  }
  return {};
}

int rebuildContraption(const Contraption& contraption, Manger& manger) {
  // Nobody keeps control of an item that is about to go.
  manger.ChangePlayerEvent();
  for (const Ref<Object>& ref : manger.SpawnedItems)
    if (Object* item = ref.get()) manger.scene().destroy(item);
  // Emptied before spawning, because spawnItem appends to this same list.
  manger.SpawnedItems.clear();
  int made = 0;
  for (const SavedItem& saved : contraption.items) {
    Object* item = spawnItem(saved, manger);
    if (!item) {
      logLine("Manger: could not rebuild \"" + saved.templateName + "\"");
      continue;
    }
    // Dressed while the copy is still whole: matchParts may remove or switch off the part that
    // carries the letter.
    dress(*item, saved);
    matchParts(*item, *item, saved);
    pose(*item, saved);
    ++made;
  }
  return made;
}

}  // namespace rd
