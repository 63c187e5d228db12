#pragma once
// Health of a prop or vehicle in the sandbox: every "Enemy" hit shows sparks at the contact points
// and takes the hitter's damage. At 80 points and below, under 60 and under 40 the object sheds a
// random child part (children 0 and 1 stay), tested on every hit; under 20 it blows up, once.
//
// A bar above the object shows what is left once it is first hurt (the object's own BarRenderer,
// or one added just above its colliders). On a vehicle body the vehicle's own damage (CarDamge)
// takes the contacts, so its spawn grace holds, and hands the hits here; the blow-up is then the
// vehicle's (wreck left behind, controls released, the whole vehicle gone).
#include "platform/core/registry.h"

namespace rd {

class Damage;
class Manger;
class SoundControol;
class BarRenderer;
class UiImage;
struct Collision2D;

class Health : public Behaviour {
public:
  static void describe(TypeBuilder<Health>& t);

  float TotalHealth = 100;  // points at the start
  float HealthPoin = 0;     // points left; TotalHealth on the first frame
  bool isBlast = false;     // leave the manager's blast effect when it blows up
  Ref<Manger> manger;                // found on the first frame
  Ref<SoundControol> soundControol;  // found on the first frame
  Ref<UiImage> HealthBar;            // optional: the image "Canvas/Health" below the object
  Ref<BarRenderer> Bar;              // the bar over the object; found or added on the first frame

  // One hit of `damage`'s DamgeValue points.
  void Damage(const ::rd::Damage& damage);
  // Sheds one random child part (not child 0 or 1) as a loose physics object.
  void Parts();
  // Leaves the blast effect (with isBlast) and deactivates the object.
  void Blast();

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;

private:
  void addBar();

  bool blown_ = false;
};

}  // namespace rd
