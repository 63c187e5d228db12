#include "sandbox/ragdoll/health.h"

#include "game/damage.h"
#include "game/hit_effect.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_image.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/sound_controol.h"

namespace rd {

namespace {
// Absolute points, the same whatever the total.
constexpr float kFirstPart = 80, kSecondPart = 60, kThirdPart = 40, kBlowUp = 20;
// Children 0 and 1 of a prop are its frame and are never shed.
constexpr int kFirstLoosePart = 2;
// The little shove a shed part gets, newtons for one step.
constexpr Vec2 kShedPush{5, 5};
}  // namespace

void Health::describe(TypeBuilder<Health>& t) {
  t.field("TotalHealth", &Health::TotalHealth)
      .field("HealthPoin", &Health::HealthPoin)
      .field("isBlast", &Health::isBlast)
      .field("manger", &Health::manger)
      .field("soundControol", &Health::soundControol)
      .field("HealthBar", &Health::HealthBar)
      .method("Parts", &Health::Parts)
      .method("Blast", &Health::Blast);
}

void Health::start() {
  HealthPoin = TotalHealth;
  manger = Manger::intence.get();
  soundControol = scene().findObjectOfType<SoundControol>();
  if (Object* canvas = object().findChild("Canvas"))
    if (Object* bar = canvas->findChild("Health")) HealthBar = bar->getComponent<UiImage>();
}

void Health::onCollisionEnter(const Collision2D& collision) {
  Manger* m = manger.get();
  if (const ::rd::Damage* marker = enemyHit(*this, collision, m ? m->Sparks : TemplateRef{})) Damage(*marker);
}

void Health::Damage(const ::rd::Damage& damage) {
  HealthPoin -= static_cast<float>(damage.DamgeValue);
  if (UiImage* bar = HealthBar.get(); bar && TotalHealth != 0) bar->setFillAmount(HealthPoin / TotalHealth);
  const bool canShed = object().childCount() >= 2;
  if (HealthPoin <= kFirstPart && canShed) Parts();
  if (HealthPoin < kSecondPart && canShed) Parts();
  if (HealthPoin < kThirdPart && canShed) Parts();
  if (HealthPoin < kBlowUp) Blast();
}

void Health::Parts() {
  if (SoundControol* sound = soundControol.get()) sound->CarDamage();
  Object* part = object().child(Random::range(kFirstLoosePart, object().childCount()));
  if (!part) return;  // only the frame is left
  part->setParent(nullptr, true);
  auto* body = part->addComponent<RigidBody2D>();
  part->addComponent<PolygonCollider2D>();
  body->addForce(kShedPush);
}

void Health::Blast() {
  if (Manger* m = manger.get(); isBlast && m && !m->BlastFX.empty())
    spawn(*this, m->BlastFX, object().position());
  object().setActive(false);
}

}  // namespace rd
