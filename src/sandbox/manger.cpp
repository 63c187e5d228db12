/*
 * Spawns the sandbox's objects and hands control from one player to another. Catalogue entries
 * pass through spawnFrom, which checks the index, places the copy, lists it in SpawnedItems and
 * notes its template in a SpawnRecord; letter blocks and ground pieces do the same bookkeeping on
 * their own. A change of player tells the ChangePlayer listeners first, then hides the pads, and
 * only then points the camera at the new player and shows the pad that fits it. Pads are reached
 * through uIForFreeToPlay, looked up in start, and left alone while it is null.
 */
#include "sandbox/manger.h"

#include <string>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/outline_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/ads_service.h"
#include "sandbox/alfabit.h"
#include "sandbox/contraption/spawn_record.h"
#include "sandbox/follow_camera.h"
#include "sandbox/interaction/ground_drag.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"
#include "sandbox/special_power.h"
#include "sandbox/tank_control.h"
#include "sandbox/ui_for_free_to_play.h"
#include "sandbox/vehicle_room.h"
#include "sandbox/vehicles/car_controllers.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"

namespace rd {

namespace {
// Spawned things stand this much nearer the viewer than the map along the depth axis.
constexpr float kSpawnDepth = 10;
// Ground pieces appear this far below the spawn point.
constexpr float kGroundDrop = 10;
// Ground pieces draw over the map's ground and under the props.
constexpr int kGroundSortingOrder = -5;

}  // namespace

void Manger::describe(TypeBuilder<Manger>& t) {
  t.field("uIForFreeToPlay", &Manger::uIForFreeToPlay)
      .field("ChangePlayer", &Manger::ChangePlayer)
      .field("MainPlayer", &Manger::MainPlayer)
      .field("Blood", &Manger::Blood)
      .field("Sparks", &Manger::Sparks)
      .field("BlastFX", &Manger::BlastFX)
      .field("Stump", &Manger::Stump)
      .field("SpawnPostion", &Manger::SpawnPostion)
      .field("Cam", &Manger::Cam)
      .field("SpawnItems", &Manger::SpawnItems)
      .field("BuyItems", &Manger::BuyItems)
      .field("EpicCharactor", &Manger::EpicCharactor)
      .field("Maps", &Manger::Maps)
      .field("Alfabit", &Manger::Alfabit)
      .field("Postion", &Manger::Postion)
      .field("SpawnedItems", &Manger::SpawnedItems)
      .method("SpawnNormalCharactor", &Manger::SpawnNormalCharactor)
      .method("SpawnBuyItem", &Manger::SpawnBuyItem)
      .method("SpawnBuyCharactor", &Manger::SpawnBuyCharactor)
      .method("SpawnAlfabits", &Manger::SpawnAlfabits)
      .method("ChangeMainPlayer", &Manger::ChangeMainPlayer)
      .method("ChangePlayerEvent", &Manger::ChangePlayerEvent)
      .method("UIOFF", &Manger::UIOFF);
}

// Registered on creation rather than on the first frame, so that every other sandbox behaviour
// finds it on its own first frame whatever order the first frames run in.
void Manger::awake() { intence = this; }

// Clears the shared reference only while it still names this manager; if another one has already
// registered in awake, that registration survives.
void Manger::onDestroy() {
  if (intence == this) intence.reset();
}

void Manger::start() {
  uIForFreeToPlay = scene().findObjectOfType<UIForFreeToPlay>(true);
  ItemChange* carrier = ItemChange::Instance.get();
  if (!carrier) return;
  // MapNumber counts from 1, so 3 selects Maps[2]. Zero or less means no map was chosen and
  // returns silently, while a number past the end is logged; in both cases the main player stays
  // where it is.
  int index = carrier->MapNumber - 1;
  if (index < 0) return;
  if (index >= static_cast<int>(Maps.size())) {
    logLine("Manger: no map " + std::to_string(carrier->MapNumber) + " (" + std::to_string(Maps.size()) +
            " maps); the scene stays as it is");
    return;
  }
  engine().instantiate(Maps[index].Map.name, Vec3(0.0f), Quat(1, 0, 0, 0));
  if (Object* player = MainPlayer.get()) player->setPosition(Maps[index].PlayerPostion);
}

// With the spawn point at z -2 the result has z 8; without a spawn point it is the origin raised
// to z 10.
Vec3 Manger::nextSpawnPosition() {
  Vec3 p = SpawnPostion ? SpawnPostion->position() : Vec3(0.0f);
  Postion = {p.x, p.y, p.z + kSpawnDepth};
  return Postion;
}

// A bad index or a failed instantiate returns null before anything is listed or recorded, so
// callers need only test the result.
Object* Manger::spawnFrom(const std::vector<TemplateRef>& list, const char* listName, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) {
    logLine(std::string("Manger: ") + listName + " has no entry " + std::to_string(i) + " (" +
            std::to_string(list.size()) + " entries)");
    return nullptr;
  }
  Object* spawned = engine().instantiate(list[i].name, nextSpawnPosition(), Quat(1, 0, 0, 0));
  if (!spawned) return nullptr;
  // Runs before the new object joins SpawnedItems, so the list passed here holds only earlier
  // spawns.
  moveVehicleToRoom(*spawned, SpawnedItems);
  SpawnedItems.push_back(spawned);
  SpawnRecord::of(*spawned).Template = list[i].name;
  return spawned;
}

// `dress` is the ragdoll method that applies the skin. An entry without ReggdolFreetoPlay is still
// spawned and recorded by spawnFrom, but f is ignored and its record gets no skin.
void Manger::spawnDressed(int i, int f, void (ReggdolFreetoPlay::*dress)(int)) {
  Object* spawned = spawnFrom(SpawnItems, "SpawnItems", i);
  auto* ragdoll = spawned ? spawned->getComponent<ReggdolFreetoPlay>() : nullptr;
  if (!ragdoll) return;
  logLine("Spawn Charactor = " + std::to_string(f));
  (ragdoll->*dress)(f);
  SpawnRecord& record = SpawnRecord::of(*spawned);
  record.Skin = f;
  // Skin 3 from ChangeNormal and skin 3 from ChangeSkin are different looks under the same number,
  // so the record must also say which method applied it.
  record.NormalSkin = dress == &ReggdolFreetoPlay::ChangeNormal;
}

void Manger::SpawnThisItem(int i, int f) { spawnDressed(i, f, &ReggdolFreetoPlay::ChangeSkin); }

void Manger::SpawnNormalCharactor(int f) { spawnDressed(0, f, &ReggdolFreetoPlay::ChangeNormal); }

void Manger::SpawnBuyItem(int i) { spawnFrom(BuyItems, "BuyItems", i); }

void Manger::SpawnBuyCharactor(int i) { spawnFrom(EpicCharactor, "EpicCharactor", i); }

void Manger::SpawnAlfabits(int i) {
  if (Alfabit.empty()) {
    logLine("Manger: no letter block template");
    return;
  }
  Object* block = spawn(*this, Alfabit, nextSpawnPosition());
  if (!block) return;
  SpawnedItems.push_back(block);
  SpawnRecord& record = SpawnRecord::of(*block);
  record.Template = Alfabit.name;
  record.Letter = i;
  // The full qualification is needed because inside Manger the plain name Alfabit means the
  // template field, not the behaviour. A block without that behaviour stays in the sandbox with
  // its letter recorded but no image change.
  if (auto* letter = block->getComponentInChildren<::rd::Alfabit>()) letter->ChangeImage(i);
}

void Manger::SpawnGround(const SpritePtr& i, float Size) {
  if (!i) {
    logLine("Manger: a ground piece needs a sprite");
    return;
  }
  // Postion keeps the undropped point: with the spawn point at y 3 the ground lands at y -7 while
  // Postion.y stays 3.
  Vec3 p = nextSpawnPosition();
  Object* ground = scene().createObject("Ground");
  // Placed and sized before the collider is traced, so the outline is built once at its size.
  ground->setPosition({p.x, p.y - kGroundDrop, p.z});
  ground->setLocalScale(Vec3(Size));
  auto* renderer = ground->addComponent<SpriteRenderer>();
  renderer->sprite = i;
  renderer->sortingOrder = kGroundSortingOrder;
  ground->addComponent<OutlineColliderGenerator>();
  ground->addComponent<GroundDrag>();
  // Ground is built from parts instead of a template, so its record carries the sprite and size in
  // place of a template name.
  SpawnRecord& record = SpawnRecord::of(*ground);
  record.Ground = i;
  record.Size = Size;
  SpawnedItems.push_back(ground);
}

void Manger::raiseChangePlayer() {
  // Skips the call when there is neither a code listener nor a binding.
  if (ChangePlayer.listenerCount() == 0 && ChangePlayer.bindings.empty()) return;
  ChangePlayer.invoke();
}

// The order matters. ChangePlayer is raised while MainPlayer still names the old player, so
// listeners that read it see the one losing control; UIOFF has to precede showPadsFor or it would
// hide the pad just shown. A null player changes nothing.
void Manger::ChangeMainPlayer(Object* NewPlayer) {
  if (!NewPlayer) return;
  raiseChangePlayer();
  UIOFF();
  MainPlayer = NewPlayer;
  if (FollowCamera* cam = Cam.get()) {
    Object* target = NewPlayer->child(1);
    if (!target) {
      logLine("Manger: " + NewPlayer->path() + " has no child 1; the camera follows the object itself");
      target = NewPlayer;
    }
    cam->Follow = target;
  }
  showPadsFor(*NewPlayer);
}

// The first match wins, so an object with both a MovementStick and a SpecialPower gets only the
// ragdoll pad. SpecialPower is also looked for in children, the other three on the object itself.
// If none fits, the pads stay hidden as UIOFF left them. NowPlayer is set just for the two pads
// whose branch assigns it.
void Manger::showPadsFor(Object& player) {
  UIForFreeToPlay* ui = uIForFreeToPlay.get();
  if (!ui) return;
  if (player.getComponent<MovementStick>()) {
    show(ui->RegdollControll);
  } else if (player.getComponentInChildren<SpecialPower>()) {
    show(ui->SpicalPower);
    ui->NowPlayer = &player;
  } else if (player.getComponent<carControllers>()) {
    show(ui->CarControll);
  } else if (player.getComponent<TankControl>()) {
    show(ui->BarrelMove);
    ui->NowPlayer = &player;
  }
}

// MainPlayer and the camera's target are left as they were. The banner call must come after UIOFF,
// which hides the banner.
void Manger::ChangePlayerEvent() {
  raiseChangePlayer();
  UIOFF();
  // Nobody is controlled: the plain view, where the banner belongs (it hides only over the pads).
  if (EasyAds* facade = EasyAds::instance.get()) facade->showBanner();
}

void Manger::UIOFF() {
  if (UIForFreeToPlay* ui = uIForFreeToPlay.get()) {
    hide(ui->RegdollControll);
    hide(ui->CarControll);
    hide(ui->SpicalPower);
    hide(ui->BarrelMove);
  }
  // Outside the null check, so the banner goes even when there are no pads to hide.
  ads().hideBanner();
}

}  // namespace rd
