#include "crash/register.h"

#include "crash/hazards/register_hazards.h"
#include "crash/menu/register_menu.h"
#include "crash/run/camera2d_follow.h"
#include "crash/run/effect_manager.h"
#include "crash/run/game_controller.h"
#include "crash/run/game_settings.h"
#include "crash/run/i_game_manager.h"
#include "crash/run/level_manager.h"
#include "crash/run/score_popups.h"
#include "crash/run/score_total.h"
#include "crash/run/sound_manager.h"
#include "crash/scenery/bg_manger.h"
#include "crash/scenery/collider_creator.h"
#include "crash/scenery/fps_gui.h"
#include "crash/scenery/lantern_fixer.h"
#include "crash/scenery/mover.h"
#include "crash/scenery/new_parallax.h"
#include "crash/scenery/paralax.h"
#include "crash/scenery/terrain2d.h"
#include "crash/stickman/body.h"
#include "crash/stickman/enemy.h"
#include "crash/stickman/enemy_run.h"
#include "crash/stickman/hero.h"
#include "crash/vehicles/bullet.h"
#include "crash/vehicles/car_controller.h"
#include "crash/vehicles/car_control.h"
#include "crash/vehicles/car_controller_ai.h"
#include "crash/vehicles/car_nitro.h"
#include "crash/vehicles/chassis.h"
#include "crash/vehicles/chassis_connect.h"
#include "crash/vehicles/nitro.h"
#include "crash/vehicles/panzer.h"
#include "crash/vehicles/player_controllers.h"
#include "crash/vehicles/player_pose.h"
#include "crash/vehicles/tnt_vehicle.h"
#include "crash/vehicles/transport_manager.h"

namespace rd {

void registerCrashTypes(Registry& registry) {
  auto mode = registry.scope("crash");
  // the run
  mode.add<crash::IGameManager>("IGameManager");
  mode.add<crash::GameController>("GameController");
  mode.add<crash::GameSettings>("GameSettings");
  mode.add<crash::Camera2DFollow>("Camera2DFollow");
  mode.add<crash::ScoreTotal>("ScoreTotal");
  mode.add<crash::ScorePopups>("ScorePopups");
  mode.add<crash::EffectManager>("EffectManager");
  mode.add<crash::SoundManager>("SoundManager");
  mode.add<crash::LevelManager>("LevelManager");
  // stickmen
  mode.add<crash::Enemy>("Enemy");
  mode.add<crash::Body>("Body");
  mode.add<crash::Hero>("Hero");
  mode.add<crash::Enemy_run>("Enemy_run");
  // scenery
  mode.add<crash::Terrain2D>("Terrain2D");
  mode.add<crash::ColliderCreator>("ColliderCreator");
  mode.add<crash::Paralax>("Paralax");
  mode.add<crash::NewParallax>("NewParallax");
  mode.add<crash::BgManger>("BgManger");
  mode.add<crash::Mover>("Mover");
  mode.add<crash::LanternFixer>("LanternFixer");
  mode.add<crash::BasicGUI>("BasicGUI");
  mode.add<crash::CarGUI>("CarGUI");
  mode.add<crash::LerpzGUI>("LerpzGUI");
  // vehicles
  mode.add<crash::TransportManager>("TransportManager");
  mode.add<crash::PlayerPose>("PlayerPose");
  mode.add<crash::carController>("carController");
  mode.add<crash::ChassisConnect>("ChassisConnect");
  mode.add<crash::Chassis>("Chassis");
  mode.add<crash::carControllerAi>("carControllerAi");
  mode.add<crash::Panzer>("Panzer");
  mode.add<crash::Bullet>("Bullet");
  mode.add<crash::CarNitro>("CarNitro");
  mode.add<crash::Nitro>("Nitro");
  mode.add<crash::TntVehicle>("TntVehicle");
  mode.add<crash::PlayerControllers>("PlayerControllers");
  mode.add<crash::CarControl>("CarControl");
  crash::registerCrashHazardTypes(mode);
  // menus, purchases and camera fades
  crash::registerCrashMenuTypes(mode);
}

}  // namespace rd
