// The damage effects the game copies in at every hit: each plays once and then leaves the scene, so
// a long session does not pile up spent copies.
#include <string>

#include "platform/render/sprite_renderer.h"
#include "ragdoll/ragdoll_fixture.h"

namespace rd::test {
namespace {

using EffectsTest = GameAssetsTest;

TEST_F(EffectsTest, EveryHitEffectRemovesItselfOnceItHasPlayed) {
  build(R"({"objects":[]})");
  for (const char* name : {"blood", "sparks", "blast"}) {
    Object* effect = engine.instantiate(std::string("sandbox/effects/") + name, Vec3(0.0f), Quat(1, 0, 0, 0));
    ASSERT_NE(effect, nullptr) << name;
    Ref<Object> copy = effect;
    run(3.2f);
    // A blast stays for its five seconds of smoke and sound.
    if (std::string(name) == "blast") {
      EXPECT_TRUE(copy) << name;
    }
    run(2.0f);
    EXPECT_FALSE(copy) << name << " is still in the scene";
  }
}

TEST_F(EffectsTest, BloodLeavesASplatThatFadesBeforeTheEffectGoes) {
  build(R"({"objects":[]})");
  Object* blood = engine.instantiate("sandbox/effects/blood", Vec3(0.0f), Quat(1, 0, 0, 0));
  ASSERT_NE(blood, nullptr);
  Object* splat = blood->findChild("Splat");
  ASSERT_NE(splat, nullptr);
  auto alpha = [&] { return splat->getComponent<SpriteRenderer>()->color.a; };
  run(0.5f);
  EXPECT_TRUE(splat->activeInHierarchy());
  EXPECT_GT(alpha(), 0.95f);
  run(1.6f);
  EXPECT_LT(alpha(), 0.4f) << "fading";
  EXPECT_GT(alpha(), 0.0f);
}

}  // namespace
}  // namespace rd::test
