#pragma once
// The damage of a sandbox vehicle, on its body: the body is tagged "Enemy" and deals 40 points per
// contact; every contact with another "Enemy" object shows sparks and takes that object's damage.
// Health falls in steps from 100: at 80 and below, below 60 and below 40 a random part of the body
// (children 2 and up) comes off, and below 20 the vehicle blows up.
//
// A vehicle less than a second old neither takes nor deals vehicle damage: things spawn at one
// point, and a car landing on the last one (or a truck bought onto a heap) must not wreck either.
//
// A body that also carries Health (with its bar) counts its hits there instead (Health here then
// reads the same): the contacts, the grace and the marker stay here, the thresholds are the same,
// and Health's blow-up calls Blast.
#include "platform/core/registry.h"

namespace rd {

class Damage;
class Manger;
class SoundControol;
struct Collision2D;

class CarDamge : public Behaviour {
public:
  static void describe(TypeBuilder<CarDamge>& t);

  int Health = 100;                  // points
  Ref<Manger> manger;                // found on the first frame
  Ref<SoundControol> soundControol;  // found on the first frame

  static constexpr int kDamgeValue = 40;  // what this vehicle deals per contact
  static constexpr float kSpawnGraceSeconds = 1;

  // Under kSpawnGraceSeconds since this vehicle started.
  bool fresh() const;

  // One hit of `damage`'s DamgeValue points.
  void Damage(const ::rd::Damage& damage);
  // Plays the crash sound and sheds one random part (child 2 and up).
  void Parts();
  // Leaves the blast effect and child 1 behind, releases the controls and removes the vehicle.
  void Blast();

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;

  // The vehicle the body belongs to: its parent (the body itself when it stands alone).
  const Object& vehicle() const;

private:
  double startedAt_ = 0;  // seconds of game time
};

}  // namespace rd
