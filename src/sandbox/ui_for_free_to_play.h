#pragma once
// The sandbox screen's spawn buttons, control pads, camera buttons, special power button and
// rewarded-video coin offer. Every operation is bound to a button or a slider by the scene data.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class Canvas;
class CameraPin;
class Manger;
class NewUI;
class ShopSystem;

class UIForFreeToPlay : public Behaviour {
public:
  static void describe(TypeBuilder<UIForFreeToPlay>& t);

  Ref<Manger> manger;            // found on the first frame
  Ref<Object> ItemsUI;           // the item panel, closed by every spawn button
  Ref<Object> CarControll;       // car pad: left, right, stop
  Ref<Object> RegdollControll;   // ragdoll pad: left, right, stop, jump
  Ref<Object> ExitCameraBtn;     // leaves the free camera
  Ref<Object> SpicalPower;       // special power button; its image's fill amount is the reload gauge
  Ref<Object> BarrelMove;        // the tank barrel slider
  Ref<Canvas> NewUICanvas;       // the screen canvas, off in free-camera mode
  std::vector<Ref<Object>> AllButtons;  // hidden in free-camera mode
  Ref<CameraPin> cameraPin;      // the free camera, found on the first frame
  Ref<ShopSystem> shopSystem;    // the item shop, optional
  Ref<Object> NowPlayer;         // what the power button and the barrel slider act on
  Ref<NewUI> newUI;              // on the same object, found on the first frame

  // Ragdoll pad: walk left, right, stop (press and release), jump.
  void Left();
  void Right();
  void Stop();
  void Jump();
  // Car pad: backwards, forwards, let go.
  void LeftCar();
  void RightCar();
  void StopCar();

  void SpawnButton(int i);
  // The sandbox ragdoll in enemy skin f.
  void SpawnCharactor(int f);
  // A ground piece of the image's sprite, sized by the image object's name ("1.5").
  void SpawnGround(Object* i);
  void SpawnNormal(int i);
  void SpawnAlfabits(int i);

  void ZommIn();
  void ZoomOut();
  void MoveCamera();
  void ExitMoveCamer();

  void SpicalPowerButton();
  void BarrelMoveChange();
  void Exit();
  void RewardedVideo();
  void CompleteMethod(bool completed);

  void start() override;

  // Forever: wait 100 to 179 seconds of game time, then ask for an interstitial.
  Routine ShowAds();
  // Refills the special power gauge by 1/f, 2/f, 3/f ... each second until it is full.
  Routine Reload(float f);

private:
  // The main player's controller of that kind; null when it has none.
  template <class Controller>
  Controller* mainPlayers() const;
  void afterSpawn();
};

}  // namespace rd
