/*
 * Checks the crash hazards: exploding crates, furniture, pedals, the press and the rope. Pure
 * functions are tested with tables of cases, the rest in a small physics world where a test places
 * bodies, runs a number of fixed steps and looks at flags, joints and positions. Distances, speeds
 * and run times are chosen together, so changing one of them can mean that a collision or delay no
 * longer falls inside its run.
 */
#include "../crash_fixture.h"
#include "crash/hazards/furniture.h"
#include "crash/hazards/items_tnt.h"
#include "crash/hazards/pedal.h"
#include "crash/hazards/press.h"
#include "crash/hazards/rope.h"
#include "crash/run/i_game_manager.h"
#include "crash/vehicles/car_controller.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/line_renderer.h"

namespace rd::test {
namespace {

using crash::ItemsTnt;

// The force is the offset, cut to length 1 if longer, times 100 plus the mass: (0, -3) is cut to
// (0, -1), and 100 + 50 makes it (0, -150).
TEST(CrashBlast, PushTable) {
  struct Case {
    Vec2 offset;
    float mass;
    Vec2 force;
  } cases[] = {
      {{0.5f, 0}, 0, {50, 0}},      // inside 1 unit the offset is kept: half the push of ...
      {{2, 0}, 0, {100, 0}},        // ... a body 2 units away, cut to length 1
      {{0, -3}, 50, {0, -150}},     // the body's own mass adds to the 100
      {{3, 4}, 0, {60, 80}},        // the direction stays when the length is cut
      {{0, 0}, 10, {0, 0}},         // a body at the crate's centre gets no push, and no NaN
  };
  for (const Case& c : cases) {
    Vec2 f = ItemsTnt::blastForce(c.offset, c.mass);
    EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.offset.x << "," << c.offset.y;
  }
}

class BlastTest : public CrashTest {
protected:
  ItemsTnt* crate(const std::string& name, Vec3 at, bool pickup = false) {
    ItemsTnt* tnt = box(name, at)->addComponent<ItemsTnt>();
    tnt->pickup = pickup;
    return tnt;
  }
  // A body pinned to the world by a fixed joint, on `layer`.
  FixedJoint2D* pinned(const std::string& name, Vec3 at, int layer) {
    Object* o = box(name, at);
    o->setLayer(layer);
    return o->addComponent<FixedJoint2D>();
  }
};

// B is 20 units from A, C is 25 from B and 45 from A, and D is 55 from C. The expected chain
// therefore needs a reach of at least 25 and less than 45 units.
TEST_F(BlastTest, ChainSetsOffEveryCrateInReachInOneStep) {
  ItemsTnt* a = crate("A", {0, 0, 0});
  ItemsTnt* b = crate("B", {20, 0, 0});   // reached by A, and reaches back to A
  ItemsTnt* c = crate("C", {45, 0, 0});   // out of A's reach, in B's
  ItemsTnt* d = crate("D", {100, 0, 0});  // out of everyone's reach
  frame();
  a->Boom();
  // No frame has run since Boom, so the whole chain has to go off inside that one call.
  EXPECT_TRUE(a->_on && b->_on && c->_on);
  EXPECT_FALSE(d->_on);
  EXPECT_EQ(c->object().getComponent<RigidBody2D>()->bodyType(), RigidBody2D::BodyType::Kinematic);
  run(2.1f);
  EXPECT_EQ(engine.scene().find("A"), nullptr) << "a blown crate is gone 2 s later";
  EXPECT_NE(engine.scene().find("D"), nullptr);
}

TEST_F(BlastTest, LevelCrateSparesThePlayersJoints) {
  // The objects are kept rather than their joints, because the prop's joint no longer exists when
  // the checks are made.
  Object* player = &pinned("Player Part", {3, 0, 0}, ItemsTnt::kPlayerLayer)->object();
  Object* prop = &pinned("Prop", {-3, 0, 0}, 0)->object();
  frame();
  crate("Level Crate", {0, 0, 0});
  frame();
  engine.scene().find("Level Crate")->getComponent<ItemsTnt>()->Boom();
  frame();
  EXPECT_NE(player->getComponent<FixedJoint2D>(), nullptr);
  EXPECT_EQ(prop->getComponent<FixedJoint2D>(), nullptr) << "taken apart through deferred destroy";
}

TEST_F(BlastTest, CarriedCrateEndsTheRunAfterItsDelay) {
  auto* manager = make("Manager")->addComponent<crash::IGameManager>();
  Object* car = box("Car", {2, 0, 0});
  car->setLayer(ItemsTnt::kPlayerLayer);
  car->addComponent<crash::carController>();
  car->addComponent<FixedJoint2D>();
  // The car is on the same player layer whose joints a level crate spares; the pickup flag is what
  // makes this blast break them.
  ItemsTnt* tnt = crate("Cargo", {0, 0, 0}, true);
  frame();
  manager->play = true;
  tnt->Boom();
  frame();
  EXPECT_EQ(car->getComponent<FixedJoint2D>(), nullptr) << "the carried blast takes the vehicle apart";
  // Together with the frame above this stops about 0.08 s before the delay ends; the next run goes
  // about 0.12 s past it.
  run(ItemsTnt::kFinishDelay - 0.1f);
  EXPECT_FALSE(manager->finish);
  run(0.2f);
  EXPECT_TRUE(manager->finish);
}

TEST_F(BlastTest, HardKnockSetsOffAndSoftOneDoesNot) {
  make("Floor", {0, -1, 0})->addComponent<BoxCollider2D>()->setSize({200, 1});
  // The floor's top is at -0.5, so a crate 1 unit high rests at 0 and this one drops 0.2 units,
  // landing at about 2.8 units/s under gravity 20.
  ItemsTnt* soft = crate("Soft", {0, 0.2f, 0});
  ItemsTnt* hard = crate("Hard", {60, 20, 0});  // falls 20 units: about 28 units/s at the floor
  // The 20-unit fall takes about 1.4 s, so both crates have landed by then.
  run(2);
  EXPECT_FALSE(soft->_on);
  EXPECT_TRUE(hard->_on);
}

TEST_F(BlastTest, FurnitureBreaksLooseOnlyFromOtherThings) {
  struct Case {
    const char* otherTag;
    bool loose;
  } cases[] = {{"Furniture", false}, {"Untagged", true}};
  float x = 0;
  for (const Case& c : cases) {
    Object* piece = box(std::string("Piece ") + c.otherTag, {x, 0, 0});
    piece->setTag("Furniture");
    piece->getComponent<RigidBody2D>()->setGravityScale(0);
    auto* furniture = piece->addComponent<crash::Furniture>();
    piece->addComponent<FixedJoint2D>();
    // Both boxes are 1 unit wide, so the gap is 2 units; at 10 units/s they touch after about 0.2
    // s, well inside the 0.6 s run. Without gravity they stay level and meet face to face.
    Object* hitter = box("Hitter", {x - 3, 0, 0});
    hitter->setTag(c.otherTag);
    hitter->getComponent<RigidBody2D>()->setGravityScale(0);
    hitter->getComponent<RigidBody2D>()->setVelocity({10, 0});
    run(0.6f);
    EXPECT_EQ(furniture->disconnect, c.loose) << c.otherTag;
    // Breaking loose switches the joint off but does not remove it, so it can still be fetched
    // here.
    EXPECT_EQ(piece->getComponent<FixedJoint2D>()->enabled(), !c.loose) << c.otherTag;
    // Moves the next pair well away from the boxes left over from this case.
    x += 20;
  }
}

// The turn is -60 degrees a second per unit of input and stops at -360: 2 gives -120, while 6 and
// 50 both give -360.
TEST(CrashPedal, WalkingTurnIsPerSecondAndBounded) {
  struct Case {
    float v2, degreesPerSecond;
  } cases[] = {{0, 0}, {2, -120}, {6, -360}, {50, -360}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(crash::Pedal::walkSpeed(c.v2), c.degreesPerSecond) << c.v2;
}

TEST_F(BlastTest, PedalTurnDoesNotHangOnTheFrameRate) {
  auto* slow = make("Slow")->addComponent<crash::Pedal>();
  auto* fast = make("Fast")->addComponent<crash::Pedal>();
  slow->_speed = fast->_speed = -90;
  for (int i = 0; i < 10; ++i) engine.frame(0.05f);
  // Both pedals turn in every engine frame. The slow angle is read before the second loop turns it
  // further, and the fast pedal is put back to 0 because the first loop has turned it too. Each
  // loop adds up to 0.5 s.
  float slowAngle = slow->object().rotationZ();
  fast->object().setRotationZ(0);
  for (int i = 0; i < 50; ++i) engine.frame(0.01f);
  EXPECT_NEAR(fast->object().rotationZ(), slowAngle, 0.5f);
  // The turn of -45 degrees is read back as 315.
  EXPECT_NEAR(slowAngle, 315, 1);  // half a second at -90 degrees a second, from 0
}

// The whole file name has to match, without folder or extension and with either a small or a
// capital first letter, so "headboard" is no head.
TEST(CrashPress, HeavyHeadByItsSpriteName) {
  struct Case {
    const char* name;
    bool head;
  } cases[] = {{"sprites/crash/hazards/head.svg", true}, {"Head", true}, {"sprites/crash/hazards/press.svg", false},
               {"sprites/headboard.svg", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(crash::Press::isHead(c.name), c.head) << c.name;
}

TEST_F(BlastTest, RopeHangsItsTargetFromTheLastSegment) {
  Object* rope = make("Rope", {5, 10, 0});
  // The four line positions decide the number of segments: the rope has four units after its first
  // frame.
  rope->addComponent<LineRenderer>()->setPositionCount(4);
  auto* r = rope->addComponent<crash::Rope>();
  r->_empty = TemplateRef{"crash/hazards/rope_segment"};
  r->stepX = 0;
  Object* weight = box("Weight", {9, 6, 0});
  r->_target = weight->addComponent<DistanceJoint2D>();
  frame();
  ASSERT_EQ(r->units.size(), 4u);
  for (int i = 0; i < 4; ++i) {  // hung where they were built: one step has barely moved them
    Vec2 at(r->units[i]->localPosition()), want = crash::Rope::segmentAt(i, 4, 0, 1);
    EXPECT_NEAR(at.x, want.x, 0.05f) << i;
    EXPECT_NEAR(at.y, want.y, 0.05f) << i;
  }
  EXPECT_EQ(r->units[0]->getComponent<HingeJoint2D>()->connectedBody(), nullptr) << "the first hangs from the world";
  EXPECT_EQ(r->units[2]->getComponent<HingeJoint2D>()->connectedBody(), r->units[1]->getComponent<RigidBody2D>());
  EXPECT_EQ(r->_target->connectedBody(), r->units[3]->getComponent<RigidBody2D>());
}

}  // namespace
}  // namespace rd::test
