/*
 * Checks how a stickman collects its limbs, when it goes limp and what killing it is worth. Limbs
 * are child objects recognised by name; while frozen they are kinematic, and a touch that counts
 * makes them dynamic and sets the sleep flag. A kill adds to the run manager's score and asks it
 * for slow motion, so the fixture creates a manager before any stickman. Stickmen are assembled
 * while inactive, because their parts and flags have to be in place when they are switched on.
 */
#include "../crash_fixture.h"
#include "crash/run/i_game_manager.h"
#include "crash/stickman/body.h"
#include "crash/stickman/enemy.h"
#include "platform/render/sprite_renderer.h"

namespace rd::test {
namespace {

using crash::Body;
using crash::Enemy;
using crash::IGameManager;

class EnemyTest : public CrashTest {
protected:
  EnemyTest() { manager = make("Manager")->addComponent<IGameManager>(); }

  // A stickman of one limb per name, built inactive and then switched on, as a template is.
  Enemy* stickman(std::vector<std::string> limbs, Vec3 at, bool frozen = true) {
    Object* root = make("Stickman", at);
    root->setActive(false);
    for (const std::string& n : limbs) {
      Object* limb = box(n, at, {0.4f, 0.4f}, root);
      limb->setTag("Enemy");
      limb->addComponent<SpriteRenderer>();
      limb->addComponent<Body>();
    }
    auto* e = root->addComponent<Enemy>();
    // Set before activation, so the stickman already knows on waking whether its limbs start
    // frozen.
    e->noStatic = !frozen;
    root->setActive(true);
    return e;
  }
  // Adds the sibling index because several limbs share a name; an empty slot reads "-".
  static std::string nameOf(const Ref<SpriteRenderer>& r) { return r.get() ? r->object().name() + "@" + std::to_string(r->object().siblingIndex()) : "-"; }

  IGameManager* manager = nullptr;
};

TEST_F(EnemyTest, PartsAreFiledByTheirObjectNames) {
  // Names are matched whole, so "spine2a" and "spine2" go to different slots. Repeated names are
  // told apart by order: of the three "foot_low" at 6 to 8 the first is Foot and the last RFoot,
  // while for "foot_low2" at 9 to 11 the first is RBoat and the last Boat.
  Enemy* e = stickman({"Head", "spine1", "spine2a", "spine2", "foot_l", "foot_r", "foot_low", "foot_low", "foot_low",
                       "foot_low2", "foot_low2", "foot_low2", "Hand_l2", "Hand_l", "Hand_r2", "Hand_r", "Tail"},
                      {0, 0, 0});
  struct Case {
    const Ref<SpriteRenderer>& slot;
    const char* expected;
  } cases[] = {
      {e->Head, "Head@0"},    {e->Chest, "spine1@1"}, {e->Stomch, "spine2a@2"}, {e->Hips, "spine2@3"},
      {e->Leg, "foot_l@4"},   {e->RLeg, "foot_r@5"},  {e->Foot, "foot_low@6"},  {e->RFoot, "foot_low@8"},
      {e->RBoat, "foot_low2@9"}, {e->Boat, "foot_low2@11"}, {e->Hand, "Hand_l2@12"}, {e->Elbow, "Hand_l@13"},
      {e->RHand, "Hand_r2@14"}, {e->RElbow, "Hand_r@15"},
  };
  for (const Case& c : cases) EXPECT_EQ(nameOf(c.slot), c.expected);
  // 17 limbs less the tail make 16. The middle ones of the two triples, at 7 and 10, fill no slot
  // but still belong to the list.
  EXPECT_EQ(e->BodyParts.size(), 16u) << "every named part once, the unnamed tail left out";
  for (auto& part : e->BodyParts) EXPECT_TRUE(part->flipX) << "level stickmen face left";
}

TEST_F(EnemyTest, GroundNeverWakesAFrozenStickmanAnythingElseDoes) {
  Enemy* e = stickman({"spine2"}, {0, 0, 0});
  RigidBody2D& limb = *e->object().child(0)->getComponent<RigidBody2D>();
  EXPECT_EQ(limb.bodyType(), RigidBody2D::BodyType::Kinematic);
  Object* ground = box("Ground", {0, 1.2f, 0}, {2, 0.5f});
  ground->setTag("Concrete");
  run(0.4f);
  EXPECT_FALSE(e->sleep);
  EXPECT_EQ(limb.bodyType(), RigidBody2D::BodyType::Kinematic);
  // The ground is removed before the crate falls from the same height for the same time, so the
  // crate alone can be what wakes the stickman.
  engine.scene().destroy(ground);
  box("Crate", {0, 1.2f, 0}, {0.5f, 0.5f});
  run(0.4f);
  // Despite its name, sleep is true once the stickman has gone limp: the limbs are then dynamic
  // and gravity pulls on them.
  EXPECT_TRUE(e->sleep);
  EXPECT_EQ(limb.bodyType(), RigidBody2D::BodyType::Dynamic);
  EXPECT_EQ(limb.gravityScale(), 1.0f);
}

// Either the tag "Vechicle" or layer 9 makes a touch deadly, but layer 14 cancels it even for that
// tag. The handler is called directly, so the distance between the boxes does not matter, and the
// second call shows that a dead stickman scores no more.
TEST_F(EnemyTest, ATriggerKillScoresOneOnceAndIgnoresGroundStickmenAndLayer14) {
  struct Case {
    const char* tag;
    int layer;
    int score;
  } cases[] = {{"Vechicle", 0, 1}, {"Untagged", 9, 1}, {"Concrete", 0, 0}, {"Enemy", 0, 0}, {"Vechicle", 14, 0}};
  float x = 0;
  for (const Case& c : cases) {
    manager->scoreUdary = 0;
    Enemy* e = stickman({"spine2"}, {x += 10, 0, 0});
    Object* other = box("Other", {x, 5, 0});
    other->setTag(c.tag);
    other->setLayer(c.layer);
    auto* collider = other->getComponent<BoxCollider2D>();
    e->onTriggerEnter(*collider);
    e->onTriggerEnter(*collider);
    EXPECT_EQ(manager->scoreUdary, c.score) << c.tag << " on layer " << c.layer;
    EXPECT_EQ(e->sleep, c.score > 0) << c.tag;
    EXPECT_EQ(e->live, c.score == 0) << c.tag;
    EXPECT_EQ(manager->slowMo, c.score > 0) << c.tag;
    // The manager is shared by the cases, so a flag left on by a kill would make the next harmless
    // touch look like one.
    manager->slowMo = false;
  }
}

TEST_F(EnemyTest, SeatedStartsLimpAndOffHangDropsTheHolds) {
  Object* seat = box("Seat", {0, 5, 0});
  seat->getComponent<RigidBody2D>()->setBodyType(RigidBody2D::BodyType::Static);
  Object* root = make("Rider", {0, 4, 0});
  root->setActive(false);
  Object* hips = box("spine2", {0, 4, 0}, {0.4f, 0.4f}, root);
  hips->addComponent<Body>();
  // The joint to the static seat is what holds the rider up although it is limp from the start.
  // OffHang() has to let go of it, after which the hips fall.
  hips->addComponent<FixedJoint2D>()->setConnectedBody(seat->getComponent<RigidBody2D>());
  auto* e = root->addComponent<Enemy>();
  e->sedan = e->hang = true;
  root->setActive(true);
  run(0.5f);
  EXPECT_TRUE(e->sleep);
  EXPECT_NEAR(hips->position().y, 4.0f, 0.1f) << "held by the seat";
  e->OffHang();
  run(0.5f);
  EXPECT_FALSE(e->hang);
  EXPECT_LT(hips->position().y, 2.0f) << "falls once released";
}

}  // namespace
}  // namespace rd::test
