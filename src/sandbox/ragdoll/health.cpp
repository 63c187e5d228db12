#include "sandbox/ragdoll/health.h"

#include <algorithm>

#include "game/damage.h"
#include "game/hit_effect.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/bar_renderer.h"
#include "platform/ui/ui_image.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/sound_controol.h"
#include "sandbox/vehicles/car_damge.h"
#include "sandbox/vehicles/loose_part.h"

namespace rd {

namespace {
// Absolute points, the same whatever the total.
constexpr float kFirstPart = 80, kSecondPart = 60, kThirdPart = 40, kBlowUp = 20;
// Children 0 and 1 of a prop are its frame and are never shed.
constexpr int kFirstLoosePart = 2;
// World units between the object's farthest edge (as it stood on the first frame) and the bar.
constexpr float kBarGap = 0.35f;
constexpr int kBarSortingOrder = 60;  // over props, vehicles and ragdolls
}  // namespace

void Health::describe(TypeBuilder<Health>& t) {
  t.field("TotalHealth", &Health::TotalHealth)
      .field("HealthPoin", &Health::HealthPoin)
      .field("isBlast", &Health::isBlast)
      .field("manger", &Health::manger)
      .field("soundControol", &Health::soundControol)
      .field("HealthBar", &Health::HealthBar)
      .field("Bar", &Health::Bar)
      .method("Parts", &Health::Parts)
      .method("Blast", &Health::Blast);
}

void Health::start() {
  HealthPoin = TotalHealth;
  manger = Manger::intence.get();
  soundControol = scene().findObjectOfType<SoundControol>();
  if (Object* canvas = object().findChild("Canvas"))
    if (Object* bar = canvas->findChild("Health")) HealthBar = bar->getComponent<UiImage>();
  if (!Bar) Bar = object().getComponent<BarRenderer>();
  if (!Bar) addBar();
}

void Health::addBar() {
  auto* bar = object().addComponent<BarRenderer>();
  bar->sortingOrder = kBarSortingOrder;
  float reach = 0.5f;  // world units from the object's position to its farthest edge
  const Vec2 at = object().position2D();
  for (Collider2D* collider : object().getComponentsInChildren<Collider2D>()) {
    const Collider2D::Bounds b = collider->bounds();
    reach = std::max({reach, b.max.x - at.x, b.max.y - at.y, at.x - b.min.x, at.y - b.min.y});
  }
  // Above the farthest edge, so the bar stays clear of the object however it turns.
  bar->offset = Vec2(0, reach + kBarGap);
  Bar = bar;
}

void Health::onCollisionEnter(const Collision2D& collision) {
  if (object().getComponent<CarDamge>()) return;  // the vehicle's damage hands its hits on
  Manger* m = manger.get();
  if (const ::rd::Damage* marker = enemyHit(*this, collision, m ? m->Sparks : TemplateRef{})) Damage(*marker);
}

void Health::Damage(const ::rd::Damage& damage) {
  if (blown_) return;  // more contacts of the step that blew it up
  HealthPoin -= static_cast<float>(damage.DamgeValue);
  // A vehicle's own health reads the same as the count kept here.
  if (auto* car = object().getComponent<CarDamge>()) car->Health = static_cast<int>(HealthPoin);
  if (TotalHealth != 0) {
    if (UiImage* bar = HealthBar.get()) bar->setFillAmount(HealthPoin / TotalHealth);
    if (BarRenderer* bar = Bar.get()) bar->setFill(HealthPoin / TotalHealth);
  }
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
  const CarDamge* car = object().getComponent<CarDamge>();
  shedPart(*part, car ? car->vehicle() : object());
}

void Health::Blast() {
  if (blown_) return;
  blown_ = true;
  if (auto* car = object().getComponent<CarDamge>()) {
    car->Blast();
    return;
  }
  if (Manger* m = manger.get(); isBlast && m && !m->BlastFX.empty())
    spawn(*this, m->BlastFX, object().position());
  object().setActive(false);
}

}  // namespace rd
