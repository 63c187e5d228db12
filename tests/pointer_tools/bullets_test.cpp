// What a bullet does when it strikes: the destroying bullet takes props and ragdoll parts with it
// and only stops at anything else; it expires unspent; the limp bullet stays where it struck.
#include "pointer_tools/bullet_collision.h"
#include "pointer_tools/bullets.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using namespace pointer_tools;

// Fires bullet templates along +x at a target three units away, or at nothing, and checks what is
// left after a set number of physics steps. Gravity is off in the base fixture, so a shot flies
// straight and only the strike changes its course. Objects that may be destroyed are watched
// through Ref, which tests false once they are gone.
class BulletTest : public PointerToolsTest {
protected:
  Object* fire(const char* tpl, Vec3 from, Vec2 velocity) {
    Object* b = engine.instantiate(tpl, from, Quat(1, 0, 0, 0));
    body(b).setVelocity(velocity);
    return b;
  }
};

TEST_F(BulletTest, ItRemovesPropsAndRagdollPartsAndStopsAtEverythingElse) {
  struct Case {
    const char* tag;
    bool hasBody;
    bool removed;
  };
  // Gun and Bullet have a body yet survive, so the tag decides and not the body.
  const Case cases[] = {
      {"Prop", true, true},   {"Player", true, true},    {"Gun", true, false},
      {"Untagged", false, false}, {"Bullet", true, false},
  };
  for (const Case& c : cases) {
    Object* target = make(std::string("Target ") + c.tag, {3, 0, 0});
    target->setTag(c.tag);
    if (c.hasBody) target->addComponent<RigidBody2D>();
    target->addComponent<BoxCollider2D>()->setSize({1, 2});
    Ref<Object> shot = fire("pointer_tools/bullet", {0, 0, 0}, {30, 0});
    Ref<Object> hit = target;
    // 15 steps at 30 units a second cover 9 units, ample to reach the target's face at 2.5.
    run(0.3f);
    EXPECT_FALSE(shot) << c.tag << ": the bullet goes as it strikes";
    EXPECT_EQ(!hit, c.removed) << c.tag;
    // A survivor must go before the next round, or it would stand in the next bullet's way.
    if (hit) engine.scene().destroy(target);
    frame();
  }
}

TEST_F(BulletTest, AnUnspentBulletIsRemovedAfterItsLife) {
  Ref<Object> shot = fire("pointer_tools/bullet", {0, 0, 0}, {0, 0});
  run(2.9f);
  EXPECT_TRUE(shot);
  // Together the two runs put the lifetime between 2.9 and 3.1 seconds.
  run(0.2f);
  EXPECT_FALSE(shot);
}

TEST_F(BulletTest, ALimpBulletLosesItsBodyAndStaysWhereItStruck) {
  Object* target = box("Crate", {3, 0, 0}, {1, 2});
  Object* shot = fire("pointer_tools/rifle_bullet", {0, 0, 0}, {30, 0});
  run(0.3f);
  EXPECT_EQ(shot->getComponent<RigidBody2D>(), nullptr);
  const Vec3 stuck = shot->position();
  EXPECT_NEAR(stuck.x, 2.4f, 0.3f) << "at the crate's face";
  run(0.5f);
  EXPECT_EQ(shot->position(), stuck);
  EXPECT_GT(body(target).velocity().x, 0) << "the strike knocked the crate";
}

}  // namespace
}  // namespace rd::test
