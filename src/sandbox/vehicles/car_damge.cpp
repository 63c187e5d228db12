/*
 * Turns collisions into lost health, lost parts and at last the end of the vehicle. A contact that
 * passes the spawn grace and enemyHit goes to the object's Health component when there is one,
 * else to Damage, which subtracts the points and calls Parts and Blast as thresholds are passed.
 * Both detach children of the body through shedPart, so the child count shrinks along with Health
 * and also decides what can still come off.
 */
#include "sandbox/vehicles/car_damge.h"

#include <algorithm>

#include "game/damage.h"
#include "game/hit_effect.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "sandbox/manger.h"
#include "sandbox/ragdoll/health.h"
#include "sandbox/ragdoll/sound_controol.h"
#include "sandbox/vehicles/loose_part.h"

namespace rd {
namespace {

constexpr std::string_view kEnemyTag = "Enemy";
// Health steps: above the first nothing comes off; each step below sheds one more part.
constexpr int kFirstPart = 80, kSecondPart = 60, kThirdPart = 40, kBlowUp = 20;
// Children 0 and 1 of the body stay on it; 1 is left behind by the blast.
constexpr int kFirstLoosePart = 2;
constexpr int kWreck = 1;

}  // namespace

void CarDamge::describe(TypeBuilder<CarDamge>& t) {
  t.field("Health", &CarDamge::Health)
      .field("manger", &CarDamge::manger)
      .field("soundControol", &CarDamge::soundControol)
      .method("Parts", &CarDamge::Parts)
      .method("Blast", &CarDamge::Blast);
}

void CarDamge::start() {
  manger = Manger::intence.get();
  soundControol = scene().findObjectOfType<SoundControol>();
  object().addComponent<::rd::Damage>()->DamgeValue = kDamgeValue;
  object().setTag(std::string(kEnemyTag));
  startedAt_ = engine().time().time;
}

bool CarDamge::fresh() const { return engine().time().time - startedAt_ < kSpawnGraceSeconds; }

void CarDamge::onCollisionEnter(const Collision2D& collision) {
  // Both grace checks come before enemyHit, which receives the spark template, so a contact during
  // the grace leaves no sparks either.
  if (fresh()) return;
  const auto* other = collision.object ? collision.object->getComponent<CarDamge>() : nullptr;
  if (other && other->fresh()) return;
  Manger* m = manger.get();
  const ::rd::Damage* marker = enemyHit(*this, collision, m ? m->Sparks : TemplateRef{});
  if (!marker) return;
  // Inside this class the names Health and Damage mean its own members, so the component types
  // need the ::rd:: prefix.
  if (auto* health = object().getComponent<::rd::Health>()) health->Damage(*marker);
  else Damage(*marker);
}

// Each hit walks the thresholds from the top again, so a low Health can shed several parts at
// once. From 100, a 40-point hit leaves 60 and sheds one part; the next leaves 20 and sheds up to
// three; a third leaves -20 and also reaches Blast.
void CarDamge::Damage(const ::rd::Damage& damage) {
  Health -= damage.DamgeValue;
  // Parts picks from child 2 up, so it needs at least three children. The count is taken anew at
  // each step because Parts removes a child.
  auto enoughParts = [this] { return object().childCount() >= 3; };
  if (Health > kFirstPart) return;
  if (enoughParts()) Parts();
  if (Health >= kSecondPart) return;
  if (enoughParts()) Parts();
  if (Health >= kThirdPart) return;
  if (enoughParts()) Parts();
  if (Health < kBlowUp && object().childCount() >= 2) Blast();
}

const Object& CarDamge::vehicle() const { return object().parent() ? *object().parent() : object(); }

void CarDamge::Parts() {
  if (SoundControol* sound = soundControol.get()) sound->CarDamage();
  if (Object* part = object().child(Random::range(kFirstLoosePart, object().childCount()))) shedPart(*part, vehicle());
}

void CarDamge::Blast() {
  Manger* m = manger.get();
  if (m && !m->BlastFX.empty()) spawn(*this, m->BlastFX, object().position());
  // The wreck must leave the body before setActive(false) below, or it would vanish with the
  // vehicle.
  if (Object* wreck = object().child(kWreck)) shedPart(*wreck, vehicle());
  if (m) m->ChangePlayerEvent();
  Object* root = object().parent();
  if (!root) logLine("CarDamge: " + object().path() + " is not on a vehicle; only the body goes");
  (root ? root : &object())->setActive(false);
  if (!m) return;
  // The manager lists the vehicle it spawned; a body spawned on its own is listed itself.
  std::erase_if(m->SpawnedItems, [&](const Ref<Object>& item) {
    return item.get() == &object() || (root && item.get() == root);
  });
}

}  // namespace rd
