#pragma once
// What limbs and the chest of a ragdoll share: a hit by an object tagged "Enemy" bleeds at every
// contact point, takes the extra loss `h` from the hitter's damage marker (when it has one) and
// wears the part down one step. A part has two sprite layers, the skin (strength `f`) over an inner
// layer (strength `g`); each strength is also its layer's opacity.
#include "platform/core/registry.h"

namespace rd {

class SpriteRenderer;
struct Collision2D;

class WornPart : public Behaviour {
public:
  // Strength a layer loses on every hit, on top of the extra loss.
  static constexpr float kStepLoss = 0.2f;

  TemplateRef Blood;         // blood effect; the sandbox manager's when there is one
  bool ExtraHealth = false;  // take both strengths from the root's Damage.HealthValue
  float f = 1;               // outer layer strength
  float g = 1;               // inner layer strength
  float h = 0;               // extra loss per hit, from the last damage marker that hit

  // One hit.
  virtual void Damage() = 0;

  // A layer's strength after one hit. Single precision, left to right, as the hit counts were
  // always worked out: five steps from 1 leave a hair above zero, so the sixth strips the skin.
  static float afterHit(float strength, float h) { return strength - kStepLoss - h; }
  // The extra loss from a marker's damage: whole hundreds (0 below 100, 1 up to 199, ...).
  static float extraLoss(int damgeValue) { return static_cast<float>(damgeValue / 100); }
  // Both strengths from a root's health: whole hundreds (250 gives 2, 99 gives 0).
  static float strengthFromHealth(int healthValue) { return static_cast<float>(healthValue / 100); }
  // Shows a layer as white with opacity `strength` (none once spent).
  static void showLayer(SpriteRenderer* layer, float strength);

  void onCollisionEnter(const Collision2D& collision) override;

protected:
  template <class T>
  static void describeWornPart(TypeBuilder<T>& t);
  // The first frame: takes the scene's blood effect and, with ExtraHealth, the root's health.
  // True inside the sandbox.
  bool takeSceneSettings();
};

template <class T>
void WornPart::describeWornPart(TypeBuilder<T>& t) {
  t.field("Blood", &WornPart::Blood)
      .field("ExtraHealth", &WornPart::ExtraHealth)
      .field("f", &WornPart::f)
      .field("g", &WornPart::g)
      .field("h", &WornPart::h)
      .method("Damage", &T::Damage);
}

}  // namespace rd
