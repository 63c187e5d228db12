// The ragdoll's reactions to contacts: the locked neck that a hard knock loosens for good, the
// blood and the sound above their speeds, and a ragdoll that never collides with itself.
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/particle_system.h"
#include "pointer_tools/body_particle_manager.h"
#include "pointer_tools/brain_damage_handler.h"
#include "pointer_tools/player_collision.h"
#include "pointer_tools/sound_player.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using namespace pointer_tools;

Collision2D knock(float speed) {
  Collision2D c;
  c.relativeVelocity = {0, speed};
  return c;
}

TEST_F(PointerToolsTest, TheNeckIsLockedUntilAKnockAboveFourAndThenStaysLoose) {
  Object* chest = box("Chest", {0, 0, 0});
  Object* head = box("Head", {0, 1, 0}, {0.5f, 0.5f});
  auto* neck = head->addComponent<HingeJoint2D>();
  neck->setConnectedBody(&body(chest));
  auto* brain = head->addComponent<brainDamageHandler>();
  frame();
  EXPECT_TRUE(neck->useLimits());
  EXPECT_EQ(neck->limits().min, 0);
  EXPECT_EQ(neck->limits().max, 0);

  LogCapture log;
  brain->onCollisionEnter(knock(4.0f));
  EXPECT_TRUE(neck->useLimits()) << "4 is not above 4";
  EXPECT_FALSE(log.contains("owch"));
  brain->onCollisionEnter(knock(4.01f));
  EXPECT_FALSE(neck->useLimits());
  EXPECT_TRUE(log.contains("owch, im going to invest in crypto now"));
  brain->onCollisionEnter(knock(1.0f));
  EXPECT_FALSE(neck->useLimits()) << "it stays loose";
}

TEST_F(PointerToolsTest, BloodAndSoundPlayOnlyAboveTheirSpeeds) {
  Object* part = box("Hand", {0, 0, 0});
  auto* blood = part->addComponent<ParticleSystem>();
  blood->playOnAwake = false;
  blood->looping = false;
  blood->bursts = {{0, 5}};
  blood->rateOverTime = 0;
  blood->stop();
  blood->clear();
  auto* burst = part->addComponent<bodyParticleManager>();
  frame();
  burst->onCollisionEnter(knock(10));
  EXPECT_FALSE(blood->isPlaying());
  burst->onCollisionEnter(knock(10.5f));
  EXPECT_TRUE(blood->isPlaying());

  // The sound's threshold is scene data; the default of 900 is out of reach of ordinary knocks.
  auto* source = part->addComponent<SoundSource>();
  auto* sound = part->addComponent<soundPlayer>();
  sound->source = source;
  sound->clip = {"sounds/hit_soft.wav"};
  frame();
  EXPECT_EQ(sound->requiredVelocity, 900);
  sound->onCollisionEnter(knock(899));  // a null audio device: nothing may break either way
  sound->requiredVelocity = 6;
  sound->onCollisionEnter(knock(7));
}

TEST_F(PointerToolsTest, ARagdollOfTenCollidersIgnoresAllFortyFivePairs) {
  Object* root = make("Dummy");
  std::vector<Collider2D*> parts;
  for (int i = 0; i < 10; ++i) {
    Object* p = make("Part " + std::to_string(i), {0.3f * i, 0, 0});
    p->setParent(root);
    p->addComponent<RigidBody2D>();
    parts.push_back(p->addComponent<CircleCollider2D>());
  }
  Object* other = box("Other", {5, 0, 0});
  root->addComponent<playerCollision>();
  frame();
  int ignored = 0;
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) ignored += physics.isIgnoringCollision(*parts[i], *parts[j]);
  EXPECT_EQ(ignored, 45);
  EXPECT_FALSE(physics.isIgnoringCollision(*parts[0], *other->getComponent<Collider2D>()));

  // A touch from another "Player" part is ignored from then on; other things still collide.
  auto* handler = root->getComponent<playerCollision>();
  Collision2D touch;
  touch.ownCollider = parts[0];
  touch.collider = other->getComponent<Collider2D>();
  touch.object = other;
  handler->onCollisionEnter(touch);
  EXPECT_FALSE(physics.isIgnoringCollision(*parts[0], *touch.collider));
  other->setTag("Player");
  handler->onCollisionEnter(touch);
  EXPECT_TRUE(physics.isIgnoringCollision(*parts[0], *touch.collider));
}

}  // namespace
}  // namespace rd::test
