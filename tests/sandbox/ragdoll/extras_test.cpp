// The small sandbox behaviours: random clothes, random sounds, a ragdoll that
// stops touching "Player" objects once they meet, and the end of a one-shot effect.
#include <set>
#include <string>

#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/render/sprite_renderer.h"
#include "ragdoll_fixture.h"
#include "sandbox/ragdoll/animation_event.h"
#include "sandbox/ragdoll/cloths.h"
#include "sandbox/ragdoll/sond_fx.h"

namespace rd::test {
namespace {

using ExtrasTest = GameAssetsTest;

// Runs small components on the game's assets, each test in a scene built from text, and reads the
// result from the objects afterwards. The random ones are checked by what must hold whatever is
// drawn: the pick comes from the list, and for the clothes a share is counted over 400 copies. The
// collision and animation tests instead let time run past the moment that matters and look at the
// state after it.
TEST_F(ExtrasTest, ClothesAreWornFourTimesInTenAndAlwaysPickedFromTheList) {
  const char* list = R"(["sprites/skins/pirate/chest.svg","sprites/skins/doctor/chest.svg","sprites/skins/soldier/chest.svg"])";
  std::string layers;
  for (int i = 0; i < 400; ++i)
    layers += std::string(i ? "," : "") + R"({"name":"Coat )" + std::to_string(i) +
              R"(","components":[{"type":"SpriteRenderer"},{"type":"Cloths","ClothsSprites":)" + list + "}]}";
  build(R"({"objects":[)" + layers + "]}");
  frames(1);
  int off = 0;
  std::set<std::string> worn;
  for (int i = 0; i < 400; ++i) {
    Object& coat = at("/Coat " + std::to_string(i));
    off += !coat.activeSelf();
    const SpritePtr& s = coat.getComponent<SpriteRenderer>()->sprite;
    ASSERT_TRUE(s) << "even a layer taken off gets its sprite";
    worn.insert(s->name());
  }
  // 400 draws at 4 in 10 give 160 on average with a standard deviation of about 10, so 30 either
  // way is about three deviations.
  EXPECT_NEAR(off, 160, 30) << "a draw of 6 to 9 out of 0 to 9 takes the layer off";
  EXPECT_EQ(worn.size(), 3u);
}

TEST_F(ExtrasTest, ARandomSoundPlaysOneOfItsClips) {
  // The source is given no clip of its own, so the one read back has to come from SondFX.
  build(R"({"objects":[{"name":"Cry","components":[{"type":"SoundSource","playOnAwake":false},
    {"type":"SondFX","audioClips":["sounds/cry1.wav","sounds/cry2.wav","sounds/cry3.wav"]}]}]})");
  frames(1);
  const std::string clip = component<SoundSource>("/Cry").clip().path;
  EXPECT_TRUE(clip == "sounds/cry1.wav" || clip == "sounds/cry2.wav" || clip == "sounds/cry3.wav") << clip;
}

TEST_F(ExtrasTest, ARagdollStopsTouchingAPlayerItHasMet) {
  // The ground's top is at y = 0. The ragdoll starts just above the rider, so the two must touch
  // before the pair is ignored; had it stayed on top, it would rest near 1.5 and not 0.5.
  build(R"({"objects":[{"name":"Ground","position":[0,-0.5],"components":[{"type":"BoxCollider2D","size":[20,1]}]},
    {"name":"Rider","tag":"Player","position":[0,0.5],"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"}]},
    {"name":"Ragdoll","position":[0,1.6],"components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D"},{"type":"IgnoreCollision"}]}]})");
  run(1);
  Physics2D& physics = Physics2D::of(engine);
  EXPECT_TRUE(physics.isIgnoringCollision(*at("/Ragdoll").getComponent<Collider2D>(), *at("/Rider").getComponent<Collider2D>()));
  EXPECT_NEAR(at("/Ragdoll").position().y, 0.5f, 0.05f) << "it fell through the rider onto the ground";
}

TEST_F(ExtrasTest, AOneShotEffectHidesItselfWhenItsAnimationEnds) {
  // The event calls AnimtionOff by name at 0.5 s, so the object is checked at 0.4 s and again at
  // 0.6 s.
  build(R"({"objects":[{"name":"Sparks","components":[{"type":"AnimationEvent"},
    {"type":"Animator","states":[{"name":"Burst","clip":{"length":0.5,"events":[{"time":0.5,"method":"AnimtionOff"}]}}]}]}]})");
  Object& sparks = at("/Sparks");
  run(0.4f);
  EXPECT_TRUE(sparks.activeSelf());
  run(0.2f);
  EXPECT_FALSE(sparks.activeSelf());
}

}  // namespace
}  // namespace rd::test
