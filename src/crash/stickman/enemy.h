#pragma once
// A damageable stickman, on its root: frozen, limp, hanging or walking, it goes limp for good on its
// first real contact, comes off the joints that hold it to a seat or a hook, and is killed once (a
// cry and slow motion) by a fracture or by touching a trigger.
#include "crash/stickman/stick_figure.h"

namespace rd {
class SoundSource;
class Collider2D;
}  // namespace rd

namespace rd::crash {

class EffectManager;
class IGameManager;

class Enemy : public StickFigure {
public:
  static void describe(TypeBuilder<Enemy>& t);

  static constexpr int kUnmovedLayer = 12;  // bodies the freeze and limp switch leave alone
  static constexpr int kIgnoredLayer = 14;  // colliders whose triggers the stickman ignores

  bool sleep = false;
  bool live = false;
  bool sedan = false;
  bool anim = false;
  bool hang = false;
  bool noStatic = false;
  bool _newHinge = false;
  bool offRun = false;
  float _pitch = 1;
  Ref<SoundSource> _audio;
  Ref<EffectManager> _eManager;
  Ref<IGameManager> _iManager;

  // true freezes every body of the stickman (kinematic, no gravity), false makes it limp.
  void WakeUpEnemy(bool frozen);
  void OffHang();
  void OffRun();
  void OnAwake();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd::crash
