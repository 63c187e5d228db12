// The damage effects the game copies in at every hit: each plays once and then leaves the scene, so
// a long session does not pile up spent copies.
#include <string>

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
    // A blast's knock-over lasts three seconds and belongs to the blast: it must still be there.
    if (std::string(name) == "blast") {
      EXPECT_TRUE(copy) << name;
    }
    run(2.0f);
    EXPECT_FALSE(copy) << name << " is still in the scene";
  }
}

}  // namespace
}  // namespace rd::test
