/*
 * Ties the sandbox's behaviour classes to the text names they are registered under, all within one
 * registry scope. It only fills the registry it is given and creates no behaviour itself.
 */
#include "sandbox/register.h"

#include "sandbox/alfabit.h"
#include "sandbox/camera_pin.h"
#include "sandbox/contraption/contraption_panel.h"
#include "sandbox/contraption/spawn_record.h"
#include "sandbox/effect_lifetime.h"
#include "sandbox/follow_camera.h"
#include "sandbox/interaction/drag.h"
#include "sandbox/interaction/drag_throw.h"
#include "sandbox/interaction/ground_drag.h"
#include "sandbox/manger.h"
#include "sandbox/new_ui.h"
#include "sandbox/ragdoll/animation_event.h"
#include "sandbox/ragdoll/bomb.h"
#include "sandbox/ragdoll/bulding_damage.h"
#include "sandbox/ragdoll/charactor_selection.h"
#include "sandbox/ragdoll/cloths.h"
#include "sandbox/ragdoll/explosion_impect.h"
#include "sandbox/ragdoll/free_body_parts.h"
#include "sandbox/ragdoll/free_chest_part.h"
#include "sandbox/ragdoll/health.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/ragdoll/normal_charactor.h"
#include "sandbox/ragdoll/player_handler.h"
#include "sandbox/ragdoll/player_select.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"
#include "sandbox/ragdoll/skin_manger.h"
#include "sandbox/ragdoll/sond_fx.h"
#include "sandbox/ragdoll/sound_controol.h"
#include "sandbox/replay/slow_motion_replay.h"
#include "sandbox/shop/screen_saver.h"
#include "sandbox/shop/shop_charactor.h"
#include "sandbox/shop/shop_system.h"
#include "sandbox/special_power.h"
#include "sandbox/tank_control.h"
#include "sandbox/tools/item_tools.h"
#include "sandbox/tools/panel_drag_spawn.h"
#include "sandbox/tools/pinned.h"
#include "sandbox/ui_for_free_to_play.h"
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox/vehicles/car_damge.h"
#include "sandbox/vehicles/car_select.h"
#include "sandbox/vehicles/up.h"
#include "sandbox/vehicles/wheel_rot.h"
#include "sandbox/weather.h"

namespace rd {

// The strings matter beyond this function: code can recognise a component by its registered name
// alone, as WornPart does with the star-path controller. Changing a string still compiles, but a
// lookup by the old text then finds nothing.
void registerSandboxTypes(Registry& registry) {
  // The adds below go through m, which ties them to the "sandbox" scope; an add made on another
  // scope would not belong to it.
  auto m = registry.scope("sandbox");
  // Each string repeats the class's own spelling, unusual ones included, so a search for either
  // finds both.
  m.add<Manger>("Manger");
  m.add<Alfabit>("Alfabit");
  m.add<EffectLifetime>("EffectLifetime");
  m.add<FollowCamera>("FollowCamera");
  m.add<UIForFreeToPlay>("UIForFreeToPlay");
  m.add<NewUI>("NewUI");
  m.add<Weather>("Weather");
  m.add<SpecialPower>("SpecialPower");
  m.add<TankControl>("TankControl");
  m.add<CameraPin>("CameraPin");
  m.add<DragThrow>("DragThrow");
  m.add<Drag>("Drag");
  m.add<GroundDrag>("GroundDrag");
  // The lower-case first letter is part of the name, and comparing strings is case-sensitive.
  m.add<carControllers>("carControllers");
  m.add<CarSelect>("CarSelect");
  m.add<CarDamge>("CarDamge");
  m.add<WheelRot>("WheelRot");
  // The namespace Items is left out of the registered name.
  m.add<Items::Up>("Up");
  m.add<ShopSystem>("ShopSystem");
  m.add<ShopCharactor>("ShopCharactor");
  m.add<ScreenSaver>("ScreenSaver");
  m.add<ReggdolFreetoPlay>("ReggdolFreetoPlay");
  m.add<NormalCharactor>("NormalCharactor");
  m.add<CharactorSelection>("CharactorSelection");
  m.add<PlayerHandler>("PlayerHandler");
  m.add<SkinManger>("SkinManger");
  m.add<MovementStick>("MovementStick");
  m.add<PlayerSelect>("PlayerSelect");
  // Qualified to name the class in the nested sandbox namespace; the registered name is again the
  // bare one.
  m.add<sandbox::AnimationEvent>("AnimationEvent");
  // WornPart has no entry of its own because it is abstract: Damage is pure virtual, so no
  // instance can be made. A concrete part can expose the shared fields by calling describeWornPart
  // from its own describe.
  m.add<FreeBodyParts>("FreeBodyParts");
  m.add<FreeChestPart>("FreeChestPart");
  m.add<Health>("Health");
  m.add<ExplosionImpect>("ExplosionImpect");
  m.add<Bomb>("Bomb");
  m.add<BuldingDamage>("BuldingDamage");
  m.add<Cloths>("Cloths");
  m.add<SondFX>("SondFX");
  m.add<SoundControol>("SoundControol");
  // The item tools: spawn by dragging out of the panel, pin, delete and undo.
  m.add<PanelDragSpawn>("PanelDragSpawn");
  m.add<ItemTools>("ItemTools");
  m.add<Pinned>("Pinned");
  // Contraption slots and the slow-motion replay.
  m.add<SpawnRecord>("SpawnRecord");
  m.add<ContraptionPanel>("ContraptionPanel");
  // Its helpers TransformRing and BodySlots need no entry: they are plain objects that the replay
  // creates and owns, not behaviours.
  m.add<SlowMotionReplay>("SlowMotionReplay");
}

}  // namespace rd
