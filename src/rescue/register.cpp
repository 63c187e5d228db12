/*
 * Ties each rescue behaviour class to a text name in the registry, with one add call per class
 * under the single scope "rescue". The name is a string apart from the C++ type, so the compiler
 * cannot check that the two agree. Renaming a class leaves its registered name as it was, and
 * changing the string breaks the match with data that still uses the old one. A new behaviour
 * needs both its header in the include list and an add call here.
 */
#include "rescue/register.h"

#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hazards/baloon.h"
#include "rescue/hazards/baloon2.h"
#include "rescue/hazards/bomb_script.h"
#include "rescue/hazards/border_script.h"
#include "rescue/hazards/button_script.h"
#include "rescue/hazards/door.h"
#include "rescue/hazards/moving_baloon.h"
#include "rescue/hazards/rope_builder.h"
#include "rescue/hazards/rope_swipe.h"
#include "rescue/hazards/spike_ball.h"
#include "rescue/hazards/tnt_script.h"
#include "rescue/movers/auto_move_and_rotate.h"
#include "rescue/movers/movement.h"
#include "rescue/movers/tanmove.h"
#include "rescue/movers/trignometric_movement.h"
#include "rescue/movers/trignometric_rotation.h"
#include "rescue/movers/trignometric_scale.h"
#include "rescue/movers/way_points.h"
#include "rescue/hazards/wheel.h"
#include "rescue/hostage.h"
#include "rescue/in_game_ui.h"
#include "rescue/infinite_mode.h"
#include "rescue/level_complete.h"
#include "rescue/level_data.h"
#include "rescue/player_controller.h"
#include "rescue/ragdoll/ragdoll_body.h"
#include "rescue/screens/death_level.h"
#include "rescue/screens/help.h"
#include "rescue/screens/intro31.h"
#include "rescue/screens/level_scelection.h"
#include "rescue/screens/level_unlock.h"
#include "rescue/sound_control.h"
#include "rescue/weapons/arrow2.h"
#include "rescue/weapons/arrow_devices.h"
#include "rescue/weapons/arrow_script.h"
#include "rescue/weapons/knife.h"

namespace rd {

void registerRescueTypes(Registry& registry) {
  // Every add below goes through this handle, which carries the scope, so a new type of this mode
  // is added on `m` and not on `registry` itself.
  auto m = registry.scope("rescue");
  m.add<rescue::GameManager>("GameManager");
  m.add<rescue::InGameUI>("InGameUI");
  m.add<rescue::LevelComplete>("LevelComplete");
  m.add<rescue::MyScriptableObjectClass>("MyScriptableObjectClass");
  m.add<rescue::EnemyScript>("EnemyScript");
  m.add<rescue::SoundControl>("SoundControl");
  m.add<rescue::Help>("Help");
  m.add<rescue::Intro31>("Intro31");
  m.add<rescue::DeathLevel>("DeathLevel");
  m.add<rescue::PlayerController>("PlayerController");
  // The strings repeat the class names letter for letter, odd case included, as here and in
  // tanmove and buttonScript below.
  m.add<rescue::KNIFE>("KNIFE");
  m.add<rescue::ArrowScript>("ArrowScript");
  m.add<rescue::Arrow2>("Arrow2");
  // This type and the next four, down to OutPortal, all come from arrow_devices.h.
  m.add<rescue::ArrowShoot>("ArrowShoot");
  m.add<rescue::Extraarrows>("Extraarrows");
  m.add<rescue::TurnOnPortal>("TurnOnPortal");
  m.add<rescue::InPortal>("InPortal");
  m.add<rescue::OutPortal>("OutPortal");
  m.add<rescue::RagdollBody>("RagdollBody");
  m.add<rescue::Hostage>("Hostage");
  m.add<rescue::InfiniteMode>("InfiniteMode");
  m.add<rescue::TNTScript>("TNTScript");
  m.add<rescue::BombScript>("BombScript");
  m.add<rescue::Baloon>("Baloon");
  m.add<rescue::Baloon2>("Baloon2");
  m.add<rescue::MovingBaloon>("MovingBaloon");
  m.add<rescue::SpikeBall>("SpikeBall");
  m.add<rescue::RopeBuilder>("RopeBuilder");
  m.add<rescue::RopeSwipe>("RopeSwipe");
  m.add<rescue::BorderScript>("BorderScript");
  m.add<rescue::Wheel>("Wheel");
  m.add<rescue::buttonScript>("buttonScript");
  m.add<rescue::Door>("Door");
  m.add<rescue::Movement>("Movement");
  m.add<rescue::tanmove>("tanmove");
  m.add<rescue::TrignometricMovement>("TrignometricMovement");
  m.add<rescue::TrignometricRotation>("TrignometricRotation");
  m.add<rescue::TrignometricScale>("TrignometricScale");
  m.add<rescue::AutoMoveAndRotate>("AutoMoveAndRotate");
  m.add<rescue::WayPoints>("WayPoints");
  // No include bears this type's name; it arrives through one of the other headers, so removing an
  // include that looks unused can break this line.
  m.add<rescue::WayMovement>("WayMovement");
  // The hub scene holds the level panel; it finds these by name across modes.
  m.add<rescue::LevelScelection>("LevelScelection");
  m.add<rescue::LevelUnlock>("LevelUnlock");
}

}  // namespace rd
