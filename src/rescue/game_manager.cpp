/*
 * Prepares a rescue level in awake() and then holds its shared counts. The camera, background,
 * screen and sound holder are set up first, then the throwables are read from the level table and
 * the enemies counted. Afterwards other classes change the public counts directly, as EnemyScript
 * does when an enemy dies, and update() keeps the enemy count from staying negative.
 */
#include "rescue/game_manager.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/camera_fitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/analytics.h"
#include "rescue/enemy_script.h"
#include "rescue/hits.h"
#include "rescue/in_game_ui.h"
#include "rescue/level_data.h"
#include "rescue/sound_control.h"
#include "shell/easy_ads.h"
#include "shell/item_change.h"

namespace rd::rescue {

void GameManager::describe(TypeBuilder<GameManager>& t) {
  t.field("KnifeOfLevel", &GameManager::KnifeOfLevel)
      .field("BombOfLevel", &GameManager::BombOfLevel)
      .field("BaloonOfLevel", &GameManager::BaloonOfLevel)
      .field("IsKnife", &GameManager::IsKnife)
      .field("IsBomb", &GameManager::IsBomb)
      .field("IsBaloon", &GameManager::IsBaloon)
      .field("GameOver", &GameManager::GameOver)
      .field("gamewin", &GameManager::gamewin)
      .field("BadPeopleInScene", &GameManager::BadPeopleInScene)
      .field("levelData", &GameManager::levelData)
      .field("InGameUiMold", &GameManager::InGameUiMold)
      .field("SoundControllerMold", &GameManager::SoundControllerMold)
      .field("BgImages", &GameManager::BgImages);
}

void GameManager::awake() {
  if (EasyAds* ads = EasyAds::instance.get()) ads->showBanner();
  fitCamera();
  logEvent(scene().name());
  setBackground();
  // Innocents authored into the level take no part; only those that appear later can be hit.
  scene().forEachObject([](Object& o) {
    if (nameHas(&o, "Allie")) o.setActive(false);
  });
  freshScreenAndSound();
  readThrowables();
  // Counted from the scene, so a value loaded for this field is overwritten.
  BadPeopleInScene = static_cast<int>(scene().findObjectsOfType<EnemyScript>().size());
}

// Enemies lower the count in lateUpdate(), so a value below 0 can last until the next update()
// lifts it back to 0.
void GameManager::update() { BadPeopleInScene = std::max(BadPeopleInScene, 0); }

void GameManager::fitCamera() {
  Camera* camera = scene().findObjectOfType<Camera>();
  if (!camera) return warn(*this, "the level has no camera to fit");
  // A camera that already has a fitter keeps it, so no second one is added.
  if (!camera->object().getComponent<CameraFitter>()) camera->object().addComponent<CameraFitter>();
}

void GameManager::setBackground() {
  ItemChange* carrier = ItemChange::Instance.get();
  SpriteRenderer* bg = BgImages.get();
  if (!carrier || !bg) return;
  // The carrier's sprite is optional and the authored one stays without it, but the colour is
  // applied in either case.
  if (carrier->BG) bg->sprite = carrier->BG;
  bg->color = carrier->BgColor;
}

// In both pairs the old holder is looked up before the new one is spawned; the other way round the
// search could find and destroy the new one.
void GameManager::freshScreenAndSound() {
  if (InGameUI* old = scene().findObjectOfType<InGameUI>(true)) scene().destroy(&old->object());
  spawn(*this, InGameUiMold, Vec3(0));
  if (SoundControl* old = scene().findObjectOfType<SoundControl>(true)) scene().destroy(&old->object());
  spawn(*this, SoundControllerMold, Vec3(0));
}

// Entries are found by scene name, so renaming a scene without its entry leads to the fallback.
// The counts authored on this object are replaced either way.
void GameManager::readThrowables() {
  const MyScriptableObjectClass* table = levelData.get();
  const LevelData* entry = table ? table->entryFor(scene().name()) : nullptr;
  if (!entry) {
    warn(*this, "no level data for scene \"" + scene().name() + "\"; playing with " +
                    std::to_string(kDefaultKnives) + " knives");
    KnifeOfLevel = kDefaultKnives;
    // The fallback gives knives only; bombs and balloons are zeroed so that authored values do not
    // slip through.
    BombOfLevel = BaloonOfLevel = 0;
    return;
  }
  KnifeOfLevel = entry->KnifeForLevel;
  BombOfLevel = entry->BombForLevel;
  BaloonOfLevel = entry->BaloonForLevel;
}

// Emptying the counts leaves nothing to throw; enemies and grenades already thrown are not
// touched.
void GameManager::InnocentHit() {
  KnifeOfLevel = BombOfLevel = BaloonOfLevel = 0;
  GameOver = true;
}

// Takes the count by reference, so one helper serves all three throwables: 3 becomes 2, and 0
// stays 0.
void GameManager::spend(int& count) { count = std::max(count - 1, 0); }

bool GameManager::bombsLive() {
  // Prunes the list while asking. A grenade marked for destruction may still resolve through its
  // Ref, so destroying() is checked as well as null.
  std::erase_if(bombs, [](const Ref<Object>& b) { return !b.get() || b->destroying(); });
  return !bombs.empty();
}

}  // namespace rd::rescue
