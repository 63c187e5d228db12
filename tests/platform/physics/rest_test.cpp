// The rest rule: a group of bodies every one of which has crept slower than the scene's rest
// speed and spin for its rest time goes to sleep as one; Box2D's own stricter rule still holds
// wherever the rule is off.
#include <vector>

#include "physics_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"

namespace rd::physics_test {
namespace {

class RestTest : public PhysicsTest {
protected:
  RestTest() { physics.setGravity({0, 0}); }

  // A box drifting at `velocity` and `spin` (degrees/s) with nothing to slow it down.
  Object* drifter(const std::string& name, Vec2 position, Vec2 velocity, float spin) {
    Object* o = box(name, position, {0.5f, 0.5f});
    body(o).setLinearDrag(0);
    body(o).setAngularDrag(0);
    body(o).setVelocity(velocity);
    body(o).setAngularVelocity(spin);
    return o;
  }
};

TEST_F(RestTest, AGroupSleepsOnlyWhenEveryBodyInItHasCreptSlowerThanTheRuleForItsTime) {
  struct Row {
    const char* what;
    bool ruleOn;
    Vec2 velocity;
    float spin;
    Vec2 partnerVelocity;  // a second box held to the first by a joint
    bool asleep;
  };
  for (const Row& r : std::vector<Row>{
           {"creeping above Box2D's limit, rule off", false, {0.03f, 0}, 0, {0.03f, 0}, false},
           {"creeping, rule on", true, {0.03f, 0}, 0, {0.03f, 0}, true},
           {"turning 4 degrees/s, rule on", true, {0, 0}, 4, {0, 0}, true},
           {"moving at 0.2 units/s", true, {0.2f, 0}, 0, {0.2f, 0}, false},
           {"turning 20 degrees/s", true, {0, 0}, 20, {0, 0}, false},
       }) {
    physics.setRest(r.ruleOn ? RestSettings{0.05f, 6.0f, 1.0f} : RestSettings{});
    Object* a = drifter("A", {0, 0}, r.velocity, r.spin);
    Object* b = drifter("B", {0.6f, 0}, r.partnerVelocity, r.spin);
    b->addComponent<FixedJoint2D>()->setConnectedBody(&body(a));
    run(1.5f);
    EXPECT_EQ(body(a).isSleeping(), r.asleep) << r.what;
    EXPECT_EQ(body(b).isSleeping(), r.asleep) << r.what;
    engine.scene().destroy(a);
    engine.scene().destroy(b);
    run(kStep);
  }
}

TEST_F(RestTest, OneFastBodyKeepsItsWholeGroupAwakeAndAnotherGroupSleepsBesideIt) {
  physics.setRest({0.05f, 6.0f, 1.0f});
  Object* slow = drifter("Slow", {0, 0}, {0.02f, 0}, 0);
  Object* alone = drifter("Alone", {0, -1}, {0.02f, 0}, 0);
  // A spinning wheel on the slow box's group: the joint lets it turn at 90 degrees/s.
  Object* wheel = ball("Wheel", {0, 1}, 0.2f);
  body(wheel).setAngularDrag(0);
  body(wheel).setAngularVelocity(90);
  wheel->addComponent<HingeJoint2D>()->setConnectedBody(&body(slow));
  run(2.0f);
  EXPECT_FALSE(body(slow).isSleeping());
  EXPECT_FALSE(body(wheel).isSleeping());
  EXPECT_TRUE(body(alone).isSleeping()) << "a box on its own, creeping, is a group of its own";
}

}  // namespace
}  // namespace rd::physics_test
