/*
 * Adds the menu, purchase and camera classes to the crash mode's scope, each under the string
 * given beside it. Five of them are declared under crash/camera, and the strings match the class
 * names.
 */
#include "crash/menu/register_menu.h"

#include "crash/camera/cam_effect.h"
#include "crash/camera/camera_focus.h"
#include "crash/camera/menu_wheel.h"
#include "crash/camera/respawn_menu.h"
#include "crash/camera/tracktor_menu.h"
#include "crash/menu/button_level.h"
#include "crash/menu/buy_level.h"
#include "crash/menu/game_menu.h"
#include "crash/menu/level_stars.h"
#include "crash/menu/main_menus.h"
#include "crash/menu/menu_buttons.h"
#include "crash/menu/purchase_badge.h"
#include "crash/menu/sound_options.h"
#include "crash/menu/vehicle_choice.h"

namespace rd::crash {

void registerCrashMenuTypes(Registry::ModeScope& m) {
  // menus and purchases
  m.add<MainMenus>("MainMenus");
  m.add<GameMenu>("GameMenu");
  // The tag looks for a BuyLevel in its scene at start, so the two are used together.
  m.add<ButtonLevel>("ButtonLevel");
  m.add<BuyLevel>("BuyLevel");
  // PurchaseBadge itself is not added: its constructor is protected and needs a key prefix, which
  // these two subclasses supply.
  m.add<PushLevel>("PushLevel");
  m.add<PushVehicle>("PushVehicle");
  m.add<SoundOptions>("SoundOptions");
  m.add<LevelStars>("LevelStars");
  m.add<VehicleChoice>("VehicleChoice");
  m.add<TextRewVideo>("TextRewVideo");
  m.add<LinkButton>("LinkButton");
  m.add<ButtonEffect>("ButtonEffect");
  m.add<lvlButton>("lvlButton");
  // fades and the menu tractor
  m.add<CamEffect>("CamEffect");
  m.add<CameraFocus>("CameraFocus");
  m.add<TracktorMenu>("TracktorMenu");
  m.add<MenuWheel>("MenuWheel");
  m.add<RespawnMenu>("RespawnMenu");
}

}  // namespace rd::crash
