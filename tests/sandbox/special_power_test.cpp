// A special power fires every way it is switched on, in order: show the effect, copy it to the
// origin, play the attack, call the bindings.
#include "platform/render/animator.h"
#include "sandbox/special_power.h"
#include "sandbox_fixture.h"

namespace rd::test {
namespace {

using SpecialPowerTest = SandboxTest;

TEST_F(SpecialPowerTest, FiringRunsEveryWayThatIsOn) {
  start();
  Object* holder = engine.scene().createObject("Gun");
  holder->setPosition({5, 5, 0});
  Object* effect = engine.scene().createObject("Flash", holder);
  effect->setLocalPosition({1, 2, 0});
  effect->setActive(false);
  auto* animator = holder->addComponent<Animator>();
  animator->states = {{"Ready", {}, 1}, {"Attack", {}, 1}};
  auto* power = holder->addComponent<SpecialPower>();
  power->Power = effect;
  power->AttackAnimtion = "Attack";
  int calls = 0;
  power->tesselEvent.addListener([&] { ++calls; });

  power->Fire();  // every way off: nothing
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(calls, 0);

  power->IsOn = power->IsInstantiate = power->IsAnimate = power->IsEvent = true;
  power->Fire();
  EXPECT_TRUE(effect->activeSelf());
  Object* copy = nullptr;
  for (Object* root : engine.scene().roots())
    if (root->name() == "Flash(Clone)") copy = root;
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->position(), Vec3(0.0f));
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rd::test
