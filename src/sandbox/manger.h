#pragma once
// The sandbox's manager: places the map chosen in the hub, spawns every item of the item panels and
// shops at the spawn point and keeps the list of what it spawned, holds the effect templates of the
// damage model, and decides which spawned object is the main player that the pads and the follow
// camera act on.
//
// Controllers that must let go when another player is chosen subscribe to `ChangePlayer`:
//   onChangePlayer_ = Subscription(manger->ChangePlayer, *manger, [this] { ChangeMainPlayer(); });
// (a Subscription member lets go when its owner goes).
#include <vector>

#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "platform/render/sprite.h"
#include "sandbox/maps.h"

namespace rd {

class FollowCamera;
class ReggdolFreetoPlay;
class UIForFreeToPlay;

class Manger : public Behaviour {
public:
  static void describe(TypeBuilder<Manger>& t);

  // The manager of the running sandbox; set as soon as the manager exists.
  inline static Ref<Manger> intence;

  Ref<UIForFreeToPlay> uIForFreeToPlay;  // found on the first frame
  Event ChangePlayer;                    // raised whenever control leaves the main player
  Ref<Object> MainPlayer;                // what the pads and the follow camera act on
  TemplateRef Blood, Sparks, BlastFX;    // effects of the damage model
  Ref<Object> SpawnPostion;              // the spawn point
  Ref<FollowCamera> Cam;
  std::vector<TemplateRef> SpawnItems;   // the free catalogue; entry 0 is the sandbox ragdoll
  std::vector<TemplateRef> BuyItems;     // the item shop's goods
  std::vector<TemplateRef> EpicCharactor;  // the character shop's goods
  std::vector<::rd::Maps> Maps;          // in the hub's order
  TemplateRef Alfabit;                   // the letter block
  Vec3 Postion{0.0f};                    // where the last spawn went: the spawn point, z + 10
  std::vector<Ref<Object>> SpawnedItems;  // in spawn order

  // Free catalogue entry i; a sandbox ragdoll among them wears enemy skin f.
  void SpawnThisItem(int i, int f);
  // The sandbox ragdoll (entry 0) in normal skin f.
  void SpawnNormalCharactor(int f);
  void SpawnBuyItem(int i);
  void SpawnBuyCharactor(int i);
  // Static ground shaped like `i`, `Size` times its natural size, ten units below the spawn point.
  void SpawnGround(const SpritePtr& i, float Size);
  // A letter block showing letter i (0 is A).
  void SpawnAlfabits(int i);

  void ChangeMainPlayer(Object* NewPlayer);
  // Releases control without choosing another player.
  void ChangePlayerEvent();
  // Hides every control pad and the banner.
  void UIOFF();

  void awake() override;
  void start() override;
  void onDestroy() override;

private:
  // The spawn point's position with z raised by 10, remembered in `Postion`.
  Vec3 nextSpawnPosition();
  // Copies entry i of `list` to the spawn point and records it; null for an index outside the list.
  Object* spawnFrom(const std::vector<TemplateRef>& list, const char* listName, int i);
  // Spawns free catalogue entry i; a sandbox ragdoll among them is logged and dressed in skin f.
  void spawnDressed(int i, int f, void (ReggdolFreetoPlay::*dress)(int));
  void raiseChangePlayer();
  void showPadsFor(Object& player);
};

}  // namespace rd
