#include "sandbox/register.h"

#include "sandbox/alfabit.h"
#include "sandbox/camera_pin.h"
#include "sandbox/effect_lifetime.h"
#include "sandbox/follow_camera.h"
#include "sandbox/interaction/drag.h"
#include "sandbox/interaction/drag_throw.h"
#include "sandbox/interaction/ground_drag.h"
#include "sandbox/manger.h"
#include "sandbox/new_ui.h"
#include "sandbox/ragdoll/animation_event.h"
#include "sandbox/ragdoll/balance.h"
#include "sandbox/ragdoll/bomb.h"
#include "sandbox/ragdoll/bulding_damage.h"
#include "sandbox/ragdoll/charactor_selection.h"
#include "sandbox/ragdoll/cloths.h"
#include "sandbox/ragdoll/damage.h"
#include "sandbox/ragdoll/explosion_impect.h"
#include "sandbox/ragdoll/free_body_parts.h"
#include "sandbox/ragdoll/free_chest_part.h"
#include "sandbox/ragdoll/health.h"
#include "sandbox/ragdoll/ignore_collision.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/ragdoll/normal_charactor.h"
#include "sandbox/ragdoll/player_handler.h"
#include "sandbox/ragdoll/player_select.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"
#include "sandbox/ragdoll/skin_manger.h"
#include "sandbox/ragdoll/skin_on_load.h"
#include "sandbox/ragdoll/sond_fx.h"
#include "sandbox/ragdoll/sound_controol.h"
#include "sandbox/shop/screen_saver.h"
#include "sandbox/shop/shop_charactor.h"
#include "sandbox/shop/shop_system.h"
#include "sandbox/special_power.h"
#include "sandbox/tank_control.h"
#include "sandbox/ui_for_free_to_play.h"
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox/vehicles/car_damge.h"
#include "sandbox/vehicles/car_select.h"
#include "sandbox/vehicles/up.h"
#include "sandbox/vehicles/wheel_rot.h"
#include "sandbox/weather.h"

namespace rd {

void registerSandboxTypes(Registry& registry) {
  registry.add<Manger>("Manger");
  registry.add<Alfabit>("Alfabit");
  registry.add<EffectLifetime>("EffectLifetime");
  registry.add<FollowCamera>("FollowCamera");
  registry.add<UIForFreeToPlay>("UIForFreeToPlay");
  registry.add<NewUI>("NewUI");
  registry.add<Weather>("Weather");
  registry.add<SpecialPower>("SpecialPower");
  registry.add<TankControl>("TankControl");
  registry.add<CameraPin>("CameraPin");
  registry.add<DragThrow>("DragThrow");
  registry.add<Drag>("Drag");
  registry.add<GroundDrag>("GroundDrag");
  registry.add<carControllers>("carControllers");
  registry.add<CarSelect>("CarSelect");
  registry.add<CarDamge>("CarDamge");
  registry.add<WheelRot>("WheelRot");
  registry.add<Items::Up>("Up");
  registry.add<ShopSystem>("ShopSystem");
  registry.add<ShopCharactor>("ShopCharactor");
  registry.add<ScreenSaver>("ScreenSaver");
  registry.add<ReggdolFreetoPlay>("ReggdolFreetoPlay");
  registry.add<NormalCharactor>("NormalCharactor");
  registry.add<CharactorSelection>("CharactorSelection");
  registry.add<PlayerHandler>("PlayerHandler");
  registry.add<SkinManger>("SkinManger");
  registry.add<SkinOnLoad>("SkinOnLoad");
  registry.add<IgnoreCollision>("IgnoreCollision");
  registry.add<MovementStick>("MovementStick");
  registry.add<Balance>("Balance");
  registry.add<PlayerSelect>("PlayerSelect");
  registry.add<sandbox::AnimationEvent>("AnimationEvent");
  registry.add<Damage>("Damage");
  registry.add<FreeBodyParts>("FreeBodyParts");
  registry.add<FreeChestPart>("FreeChestPart");
  registry.add<Health>("Health");
  registry.add<ExplosionImpect>("ExplosionImpect");
  registry.add<Bomb>("Bomb");
  registry.add<BuldingDamage>("BuldingDamage");
  registry.add<Cloths>("Cloths");
  registry.add<SondFX>("SondFX");
  registry.add<SoundControol>("SoundControol");
}

}  // namespace rd
