#pragma once
// An explosive crate: a hard knock, a fire trigger or the "Boom" button sets it off; its blast
// pushes every body within reach, sets off the crates around it, makes stickmen limp and breaks the
// joints of what it reaches (the player's vehicle only when the crate rides on it, which also ends
// the run a moment later).
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
class Object;
class RigidBody2D;
class SoundSource;
class SpriteRenderer;
}  // namespace rd

namespace rd::crash {

class ItemsTnt : public Behaviour {
public:
  static void describe(TypeBuilder<ItemsTnt>& t);

  static constexpr float kRadius = 30;           // units the blast reaches
  static constexpr float kMassBonus = 100;       // kg added to each body's mass in the push
  static constexpr float kRemoveAfter = 2;       // seconds a blown crate stays
  static constexpr float kSmokeLifetime = 5;     // seconds
  static constexpr float kFinishDelay = 1.5f;    // seconds from a carried crate's blast to the run's end
  static constexpr int kPlayerLayer = 9;
  static constexpr int kSoundPriority = 200;

  float maxForce = 40;  // squared speed (units^2/s^2) above which a knock sets the crate off
  Ref<RigidBody2D> _body;
  Ref<Object> _explosion;
  Ref<SpriteRenderer> _sprite;
  bool _on = false;
  float timer = 0;  // seconds since the blast
  bool onTimer = false;
  Ref<SoundSource> _audio;
  bool pickup = false;  // rides on the player's vehicle

  // The push on a body of `mass` kg at `offset` from the crate: the offset, cut to length 1 when
  // longer, times (mass + 100).
  static Vec2 blastForce(Vec2 offset, float mass);

  void Boom();

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;

private:
  void blastReach(Object& o, RigidBody2D& body);
  Routine finishRun();
  bool knocked_ = false;  // a contact or a fire asked for the blast; it goes off on the next update
};

}  // namespace rd::crash
