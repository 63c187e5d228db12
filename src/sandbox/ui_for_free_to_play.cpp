/*
 * Turns the sandbox screen's button and slider events into calls on the manager, the main player's
 * controller, the cameras and the shop. start() looks up the shared objects and launches the
 * endless interstitial timer; after that the code runs when an event arrives. The pads act on the
 * manager's main player, while the power button and the barrel slider act on NowPlayer, which is a
 * separate reference. Entering and leaving the free camera are a pair: each undoes what the other
 * switched on or off. References are tested before use, so a control whose target is absent does
 * nothing.
 */
#include "sandbox/ui_for_free_to_play.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/services/ads_service.h"
#include "platform/services/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "sandbox/camera_pin.h"
#include "sandbox/follow_camera.h"
#include "sandbox/manger.h"
#include "sandbox/new_ui.h"
#include "sandbox/ragdoll/movement_stick.h"
#include "sandbox/shop/shop_system.h"
#include "sandbox/special_power.h"
#include "sandbox/tank_control.h"
#include "sandbox/vehicles/car_controllers.h"
#include "shell/easy_ads.h"
#include "shell/coins.h"
#include "shell/keys.h"

namespace rd {

namespace {
// Granted once, on the first start that finds the first-time key at 0.
constexpr int kFirstTimeCoins = 1000;
constexpr int kRewardCoins = 200;
// Zoom steps of the follow camera, in world units of orthographic size.
constexpr float kZoomStep = 10;
constexpr float kZoomInFloor = 20;  // zooming in needs at least this much size
// Seconds between interstitials: from the first up to, not including, the second.
constexpr int kAdWaitMin = 100;
// Random::range is given this as its excluded end, so the longest wait is 179 seconds.
constexpr int kAdWaitEnd = 180;

// An unset or dead reference is skipped, so the screen's optional objects need no test at the call
// sites.
void setShown(const Ref<Object>& o, bool shown) {
  if (Object* x = o.get()) x->setActive(shown);
}

// "1.5" -> 1.5; nothing unless the whole name is a decimal number.
std::optional<float> parseScale(const std::string& name) {
  float value = 0;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(name.data(), end, value);
  // "1.5x" stops at the x, so ptr is short of end and the name is refused. The finite test is
  // needed because from_chars also reads "inf" and "nan" as numbers.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}
}  // namespace

// Scene data binds buttons and sliders through these strings, so their spelling has to match the
// data even where it looks odd.
void UIForFreeToPlay::describe(TypeBuilder<UIForFreeToPlay>& t) {
  t.field("manger", &UIForFreeToPlay::manger)
      .field("ItemsUI", &UIForFreeToPlay::ItemsUI)
      .field("CarControll", &UIForFreeToPlay::CarControll)
      .field("RegdollControll", &UIForFreeToPlay::RegdollControll)
      .field("ExitCameraBtn", &UIForFreeToPlay::ExitCameraBtn)
      .field("SpicalPower", &UIForFreeToPlay::SpicalPower)
      .field("BarrelMove", &UIForFreeToPlay::BarrelMove)
      .field("NewUICanvas", &UIForFreeToPlay::NewUICanvas)
      .field("AllButtons", &UIForFreeToPlay::AllButtons)
      .field("cameraPin", &UIForFreeToPlay::cameraPin)
      .field("shopSystem", &UIForFreeToPlay::shopSystem)
      .field("NowPlayer", &UIForFreeToPlay::NowPlayer)
      .field("newUI", &UIForFreeToPlay::newUI)
      .method("Left", &UIForFreeToPlay::Left)
      .method("Right", &UIForFreeToPlay::Right)
      .method("Stop", &UIForFreeToPlay::Stop)
      .method("Jump", &UIForFreeToPlay::Jump)
      .method("LeftCar", &UIForFreeToPlay::LeftCar)
      .method("RightCar", &UIForFreeToPlay::RightCar)
      .method("StopCar", &UIForFreeToPlay::StopCar)
      .method("SpawnButton", &UIForFreeToPlay::SpawnButton)
      .method("SpawnCharactor", &UIForFreeToPlay::SpawnCharactor)
      .method("SpawnGround", &UIForFreeToPlay::SpawnGround)
      .method("SpawnNormal", &UIForFreeToPlay::SpawnNormal)
      .method("SpawnAlfabits", &UIForFreeToPlay::SpawnAlfabits)
      .method("ZommIn", &UIForFreeToPlay::ZommIn)
      .method("ZoomOut", &UIForFreeToPlay::ZoomOut)
      .method("MoveCamera", &UIForFreeToPlay::MoveCamera)
      .method("ExitMoveCamer", &UIForFreeToPlay::ExitMoveCamer)
      .method("SpicalPowerButton", &UIForFreeToPlay::SpicalPowerButton)
      .method("BarrelMoveChange", &UIForFreeToPlay::BarrelMoveChange)
      .method("Exit", &UIForFreeToPlay::Exit)
      .method("RewardedVideo", &UIForFreeToPlay::RewardedVideo)
      .method("CompleteMethod", &UIForFreeToPlay::CompleteMethod);
}

void UIForFreeToPlay::start() {
  newUI = object().getComponent<NewUI>();
  manger = scene().findObjectOfType<Manger>(true);
  cameraPin = scene().findObjectOfType<CameraPin>(true);
  // The free camera stays off until MoveCamera switches it on.
  if (CameraPin* pin = cameraPin.get()) pin->object().setActive(false);
  setShown(RegdollControll, false);
  setShown(CarControll, false);
  // The key is set to 1 along with the grant, so later starts skip this block; the one save below
  // covers both the key and the coins.
  if (keys::kFirstTime.read() == 0) {
    keys::kFirstTime.write(1);
    coins::add(kFirstTimeCoins);
    settings().save();
  }
  if (EasyAds* facade = EasyAds::instance.get()) facade->showBanner();
  startRoutine(ShowAds());
}

Routine UIForFreeToPlay::ShowAds() {
  for (;;) {
    // A new wait is drawn each round, and the wait comes first, so the timer asks for nothing in
    // its first 100 seconds.
    int wait = Random::range(kAdWaitMin, kAdWaitEnd);
    logLine("Next interstitial in " + std::to_string(wait) + " s");
    co_await seconds(static_cast<float>(wait));
    // Looked up after the wait, since the facade may have come or gone meanwhile; without one this
    // round is skipped and the loop goes on.
    if (EasyAds* facade = EasyAds::instance.get()) facade->ShowInterstitial();
  }
}

// --- pads ---

template <class Controller>
Controller* UIForFreeToPlay::mainPlayers() const {
  // The player is looked up on each press, so the pads follow a change of main player at once. The
  // controller must sit on the player object itself; a walk button pressed while the main player
  // has no MovementStick gets null and does nothing.
  Manger* m = manger.get();
  Object* player = m ? m->MainPlayer.get() : nullptr;
  return player ? player->getComponent<Controller>() : nullptr;
}

// The walk pad sets the direction the controller walks in: -1, +1, or 0 on release.
void UIForFreeToPlay::Left() {
  if (auto* walk = mainPlayers<MovementStick>()) walk->Left();
}
void UIForFreeToPlay::Right() {
  if (auto* walk = mainPlayers<MovementStick>()) walk->Right();
}
void UIForFreeToPlay::Stop() {
  if (auto* walk = mainPlayers<MovementStick>()) walk->ButtonExit();
}
void UIForFreeToPlay::Jump() {
  if (auto* walk = mainPlayers<MovementStick>()) walk->Jump();
}
void UIForFreeToPlay::LeftCar() {
  if (auto* car = mainPlayers<carControllers>()) car->Left();
}
void UIForFreeToPlay::RightCar() {
  if (auto* car = mainPlayers<carControllers>()) car->Right();
}
void UIForFreeToPlay::StopCar() {
  if (auto* car = mainPlayers<carControllers>()) car->ButtonExit();
}

// --- spawn buttons ---

void UIForFreeToPlay::afterSpawn() {
  // Closes the item panel and brings back the button that opens it. The spawn methods call this
  // even when there is no manager, so the panel closes either way.
  setShown(ItemsUI, false);
  if (NewUI* ui = newUI.get()) setShown(ui->ItemShowButton, true);
}

void UIForFreeToPlay::SpawnButton(int i) {
  if (Manger* m = manger.get()) m->SpawnThisItem(i, 0);
  afterSpawn();
}

void UIForFreeToPlay::SpawnCharactor(int f) {
  // Item 0 with f as the second argument; SpawnButton passes 0 there, so SpawnButton(0) and
  // SpawnCharactor(0) make the same call.
  if (Manger* m = manger.get()) m->SpawnThisItem(0, f);
  afterSpawn();
}

void UIForFreeToPlay::SpawnGround(Object* i) {
  auto* image = i ? i->getComponent<UiImage>() : nullptr;
  // Both refusals return before afterSpawn, so the panel stays open when no ground piece could be
  // made.
  if (!image) {
    logLine("UIForFreeToPlay: SpawnGround needs an image");
    return;
  }
  std::optional<float> size = parseScale(i->name());
  if (!size) {
    logLine("UIForFreeToPlay: the ground image '" + i->name() + "' is not named by its scale (such as 1.5)");
    return;
  }
  if (Manger* m = manger.get()) m->SpawnGround(image->sprite, *size);
  afterSpawn();
}

void UIForFreeToPlay::SpawnNormal(int i) {
  if (Manger* m = manger.get()) m->SpawnNormalCharactor(i);
  afterSpawn();
}

void UIForFreeToPlay::SpawnAlfabits(int i) {
  if (Manger* m = manger.get()) m->SpawnAlfabits(i);
  afterSpawn();
}

// --- camera ---

void UIForFreeToPlay::ZommIn() {
  Manger* m = manger.get();
  FollowCamera* cam = m ? m->Cam.get() : nullptr;
  // The test is on the size before the step: 20 still passes and becomes 10, while 19 is refused.
  // A zoom in therefore never leaves less than 10.
  if (!cam || cam->OrthographicSize < kZoomInFloor) return;
  cam->OrthographicSize -= kZoomStep;
}

void UIForFreeToPlay::ZoomOut() {
  Manger* m = manger.get();
  if (FollowCamera* cam = m ? m->Cam.get() : nullptr) cam->OrthographicSize += kZoomStep;
}

void UIForFreeToPlay::MoveCamera() {
  Manger* m = manger.get();
  // The follow camera goes off before the free one comes on, so the two are not active together.
  if (FollowCamera* cam = m ? m->Cam.get() : nullptr) cam->object().setActive(false);
  if (CameraPin* pin = cameraPin.get()) pin->object().setActive(true);
  if (m) m->ChangePlayerEvent();
  setShown(ExitCameraBtn, true);
  for (auto& b : AllButtons) setShown(b, false);
  if (Canvas* canvas = NewUICanvas.get()) canvas->setEnabled(false);
}

void UIForFreeToPlay::ExitMoveCamer() {
  Manger* m = manger.get();
  if (FollowCamera* cam = m ? m->Cam.get() : nullptr) {
    // Where the free camera left the view, so that it does not jump back.
    if (Camera* main = Camera::main()) {
      // The view has to be read while the free camera is still on, before the switch below. Only x
      // and y are taken over: a view at (12, 5, -10) and a rig at z -20 put the rig at (12, 5,
      // -20).
      Vec3 view = main->object().position();
      Vec3 rig = cam->object().position();
      cam->object().setPosition({view.x, view.y, rig.z});
    }
    // With its target kept, the follow camera would move back to it and lose the position just
    // set.
    cam->Follow.reset();
    cam->object().setActive(true);
  }
  if (CameraPin* pin = cameraPin.get()) pin->object().setActive(false);
  setShown(ExitCameraBtn, false);
  for (auto& b : AllButtons) setShown(b, true);
  if (Canvas* canvas = NewUICanvas.get()) canvas->setEnabled(true);
}

// --- special power and the tank ---

void UIForFreeToPlay::SpicalPowerButton() {
  Object* player = NowPlayer.get();
  auto* power = player ? player->getComponentInChildren<SpecialPower>() : nullptr;
  if (!power) return;
  power->Fire();
  Object* button = SpicalPower.get();
  if (!button) return;
  // Locked until Reload unlocks it, so that a second press cannot start another Reload filling the
  // same gauge.
  if (auto* b = button->getComponent<Button>()) b->interactable = false;
  if (auto* gauge = button->getComponent<UiImage>()) gauge->setFillAmount(0);
  startRoutine(Reload(power->PowerReloadTime));
}

Routine UIForFreeToPlay::Reload(float f) {
  // A reload time of zero or less would never fill the gauge: one second then.
  if (!(f > 0)) f = 1;
  float timer = 0;
  for (;;) {
    co_await seconds(1);
    // Fetched again after every wait, because the button may have been destroyed during that
    // second.
    Object* button = SpicalPower.get();
    auto* gauge = button ? button->getComponent<UiImage>() : nullptr;
    if (!gauge) co_return;
    timer += 1;
    // The added share grows each second, so the gauge fills well before f seconds. With f = 5 the
    // sums are 0.2, 0.6 and 1.2: three seconds, and the test for exactly 1 below relies on the
    // image capping its fill amount at 1.
    gauge->setFillAmount(gauge->fillAmount() + timer / f);
    if (gauge->fillAmount() == 1) {
      if (auto* b = button->getComponent<Button>()) b->interactable = true;
      co_return;
    }
  }
}

void UIForFreeToPlay::BarrelMoveChange() {
  Object* sliderObject = BarrelMove.get();
  auto* slider = sliderObject ? sliderObject->getComponentInChildren<Slider>(true) : nullptr;
  Object* player = NowPlayer.get();
  // The tank control must be on the player object itself, unlike the special power, which may be
  // on a child.
  auto* tank = player ? player->getComponent<TankControl>() : nullptr;
  if (!slider || !tank) return;
  tank->BarrelMove(slider->value());
}

// --- leaving and coins ---

void UIForFreeToPlay::Exit() { engine().loadScene(0); }

void UIForFreeToPlay::RewardedVideo() {
  if (!ads().rewardedVideoAvailable()) return;
  // The callback can come after this screen has been destroyed, so it holds a Ref and tests it
  // instead of capturing a bare this.
  ads().showRewardedVideo([self = Ref<UIForFreeToPlay>(this)](bool completed) {
    if (UIForFreeToPlay* screen = self.get()) screen->CompleteMethod(completed);
  });
}

// Every completion pays: whether the video was watched to its end is not asked.
void UIForFreeToPlay::CompleteMethod(bool completed) {
  // Logs the balance before the reward is added.
  logLine("Rewarded Video Done = " + std::to_string(keys::kCoins.read()));
  coins::add(kRewardCoins);
  settings().save();
  // The coins are already added and saved here, so a screen without a shop still pays; the shop
  // just refreshes its display and closes its reward panel.
  ShopSystem* shop = shopSystem.get();
  if (!shop) return;
  shop->CoinUpdate();
  if (Object* panel = shop->RewadPanel.get()) panel->setActive(false);
}

}  // namespace rd
