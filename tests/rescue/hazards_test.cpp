/*
 * Drives the rescue hazards inside a started level and reads back what they did to enemies,
 * joints, names and the manager's enemy count. The fixture tests call startLevel() first, add
 * their objects to the scene it leaves, then run frames so that components start and deferred
 * deaths and removals take effect. Some call a collision or trigger handler directly with a
 * hand-filled contact, which takes aim and timing out of the question; others let the physics
 * bring the bodies together. Held Ref handles tell whether an object has been destroyed, where a
 * plain reference would dangle.
 */
#include <memory>

#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "rescue/hazards/baloon.h"
#include "rescue/hazards/baloon2.h"
#include "rescue/hazards/moving_baloon.h"
#include "rescue/hazards/rope_builder.h"
#include "rescue/movers/trignometric_movement.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rope.h"
#include "rescue/hazards/bomb_script.h"
#include "rescue/hazards/button_script.h"
#include "rescue/hazards/door.h"
#include "rescue/hazards/spike_ball.h"
#include "rescue/hazards/tnt_script.h"
#include "rescue/movers/way_points.h"
#include "rescue/hazards/wheel.h"
#include "rescue_fixture.h"

namespace rd::test {
namespace {

using rescue::TNTScript;

class HazardsTest : public RescueTest {
protected:
  // Quat takes w first, so (1, 0, 0, 0) is no rotation. The result is dereferenced at once, so the
  // prefab has to be loadable.
  Object& crate(float x, float y) { return *engine.instantiate("rescue/tnt", Vec3(x, y, 0), Quat(1, 0, 0, 0)); }
  // Fills in the other object alone and leaves the contact list empty. That is enough for the
  // wheel and the spike ball; the balloon tests add a contact point because the balloon ties or
  // pins itself there.
  Collision2D touching(Object& o) {
    Collision2D c;
    c.object = &o;
    return c;
  }
};

TEST_F(HazardsTest, OneBlastSetsOffTheWholeChainAndKillsWhatItReaches) {
  startLevel();
  // Enemy 1 stands at (10, 0); the chain runs from (3, 5) down to it, the lone crate is far off.
  Ref<Object> first(&crate(3, 5)), second(&crate(5, 4)), third(&crate(7.5f, 2)), lone(&crate(-5, 10));
  // Lets the crates start before one is told to explode.
  engine.frame(kFrame);
  // Sets off the first crate alone; the other two have to go by its blast and each other's.
  first->getComponent<TNTScript>()->Explode = true;
  run(0.5f);
  // A Ref reads as null once its object is destroyed, so these three checks mean the crates are
  // gone and not merely hidden.
  EXPECT_FALSE(first.get());
  EXPECT_FALSE(second.get());
  EXPECT_FALSE(third.get());
  EXPECT_TRUE(lone.get());
  EXPECT_TRUE(enemy(1).IsDead);
  EXPECT_FALSE(enemy(2).IsDead);  // at (12, 0), out of reach
  EXPECT_EQ(manager().BadPeopleInScene, 1);
}

// Two touches on the same head: the first finds the enemy alive and cuts, the second finds him
// dead and must leave the joint alone.
TEST_F(HazardsTest, AWheelCutsOneLimbOfALivingEnemyOnly) {
  startLevel();
  Object& wheelObject = *engine.scene().createObject("Wheel");
  auto* wheel = wheelObject.addComponent<rescue::Wheel>();
  Object& head = at("Enemy1/Ragdoll/CharHead");
  wheel->onCollisionEnter(touching(head));
  EXPECT_TRUE(enemy(1).IsDead);
  // A cut part is one whose hinge is disabled; the joint component itself stays on the object.
  EXPECT_FALSE(head.getComponent<HingeJoint2D>()->enabled());
  // Mends the joint by hand. Left disabled, it would look the same whether or not the second touch
  // cut it again.
  head.getComponent<HingeJoint2D>()->setEnabled(true);
  engine.frame(kFrame);
  wheel->onCollisionEnter(touching(head));  // the enemy is dead now
  EXPECT_TRUE(head.getComponent<HingeJoint2D>()->enabled());
  engine.frame(kFrame);
  // Of the two enemies one is still counted, so the second touch did not take a further one off.
  EXPECT_EQ(manager().BadPeopleInScene, 1);
}

// The counterpart of the wheel test: here the enemy is dead and counted before the ball touches
// him, and the joint must still be cut.
TEST_F(HazardsTest, ASpikeBallCutsPartsOfDeadEnemiesButCountsThemOnce) {
  startLevel();
  Object& ball = *engine.scene().createObject("SpikeBall");
  auto* spikes = ball.addComponent<rescue::SpikeBall>();
  Object& head = at("Enemy1/Ragdoll/CharHead");
  // Kills the enemy without a hazard, and the next frame counts that death. The touch then comes
  // from a ball that meets a body, and the count must stay at 1.
  enemy(1).markDead();
  engine.frame(kFrame);
  spikes->onCollisionEnter(touching(head));
  engine.frame(kFrame);
  EXPECT_FALSE(head.getComponent<HingeJoint2D>()->enabled());
  EXPECT_EQ(manager().BadPeopleInScene, 1);
}

// Adds nothing to the fixture; it gives the plate cases a suite name of their own.
class PlateTest : public HazardsTest {};

// The gate has 8 units to climb, from y 1 to y 9, in one second. Half way in time it should be at
// 5, and the 0.15 tolerance is a little more than one frame of travel at 60 frames a second (8 /
// 60 = 0.13).
TEST_F(PlateTest, ABodyPartABallOrABalloonPressesThePlateAndTheGateArrivesInASecond) {
  // Every presser is built alike, with the same circle collider, so its name alone decides whether
  // the plate reacts. The digit in SpikeBall2 shows that a numbered copy counts too.
  const struct {
    const char* presser;
    bool presses;
  } cases[] = {{"CharFoot", true}, {"SpikeBall2", true}, {"Baloon", true}, {"Knife", false}, {"WallLedge", false}};
  for (const auto& c : cases) {
    // A fresh level for each case, so that a gate already raised by one presser cannot pass for
    // the work of the next.
    startLevel();
    Object& gate = *engine.scene().createObject("WallGate");
    gate.setPosition({3, 1, 0});
    Object& plateObject = *engine.scene().createObject("Plate");
    Object& pressed = *engine.scene().createObject("Pressed", &plateObject);
    // The pressed picture starts hidden; the last check expects it to show exactly when the plate
    // was pressed.
    pressed.setActive(false);
    auto* plate = plateObject.addComponent<rescue::buttonScript>();
    plate->Door = &gate;
    plate->image2 = &pressed;
    plate->movePos = {3, 9, 0};
    Object& presser = *engine.scene().createObject(c.presser);
    auto* body = presser.addComponent<CircleCollider2D>();
    engine.frame(kFrame);
    // Enters the trigger by hand, so the presser's position does not matter.
    plate->onTriggerEnter(*body);
    run(0.5f);
    EXPECT_NEAR(gate.position().y, c.presses ? 5 : 1, 0.15f) << c.presser;
    run(1.0f);
    // By now 1.5 seconds have passed, half a second more than the trip takes. The tight tolerance
    // therefore checks that the gate stops at its target instead of overshooting.
    EXPECT_NEAR(gate.position().y, c.presses ? 9 : 1, 1e-4f) << c.presser;
    EXPECT_EQ(pressed.activeSelf(), c.presses) << c.presser;
  }
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

// The ties are the point of the table: 3.5 and 1.5 go up to 4 and 2, while 2.5 and 0.5 go down to
// 2 and 0. Rounding halves upwards would give 3 and 1 for the last two. 2.51 is no tie and shows
// 3.
TEST(GrenadeLabelTest, ShowsTheNearestWholeSecondWithHalvesToTheEvenNeighbour) {
  const struct {
    float left;
    int shown;
  } cases[] = {{3.9f, 4}, {3.5f, 4}, {3.4f, 3}, {2.5f, 2}, {2.51f, 3}, {1.5f, 2}, {1.2f, 1}, {0.5f, 0}};
  for (const auto& c : cases) EXPECT_EQ(rescue::BombScript::shownSeconds(c.left), c.shown) << c.left;
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

class WalkerTest : public HazardsTest {};

// The walker starts on the first corner, so its target is already index 1 after one frame. The
// expected list then covers five sides of a square 4 units wide, 20 units in all, including the
// wrap from 3 back to 0.
TEST_F(WalkerTest, AWalkerVisitsItsFourWaypointsInTurnWithoutAPause) {
  startLevel();
  Object& path = *engine.scene().createObject("Path");
  const Vec3 corners[] = {{0, 5, 0}, {4, 5, 0}, {4, 9, 0}, {0, 9, 0}};
  // The points are created in walking order, and the expected indices follow that order. The
  // walker itself is handed no reference to the path.
  for (const Vec3& c : corners) engine.scene().createObject("Point", &path)->setPosition(c);
  path.addComponent<rescue::WayPoints>();
  Object& walker = *engine.scene().createObject("Walker");
  walker.setPosition({0, 5, 0});
  auto* walk = walker.addComponent<rescue::WayMovement>();
  std::vector<int> visited;
  // Stops at six entries, or after 480 frames if the walker gets stuck, so that a stall ends in a
  // failed comparison and not in an endless loop.
  for (int frame = 0; frame < 60 * 8 && visited.size() < 6; ++frame) {
    engine.frame(kFrame);
    // Notes an index when it differs from the last one noted, which turns many frames on one side
    // into a single entry.
    if (visited.empty() || visited.back() != walk->waypointindex) visited.push_back(walk->waypointindex);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

class DoorTest : public HazardsTest {};

// Each leaf has 3 units to go, the left from 0 to -3 and the right from 1 to 4. The test looks
// once on the way and once long after.
TEST_F(DoorTest, AnOpeningDoorGlidesToItsOpenPlacesAndRests) {
  startLevel();
  Scene& s = engine.scene();
  Object& root = *s.createObject("Doors");
  Object& left = *s.createObject("Left", &root);
  Object& right = *s.createObject("Right", &root);
  Object* places[4];
  const float xs[] = {0, -3, 1, 4};  // left closed, left open, right closed, right open
  // Creates the place and moves it in one statement; the pointers are kept for the closed and open
  // pairs below.
  for (int i = 0; i < 4; ++i) (places[i] = s.createObject("Place", &root))->setLocalPosition({xs[i], 0, 0});
  // Puts the right leaf on its closed place. The left one needs no such line because its closed
  // place is the origin, where it already is.
  right.setLocalPosition({1, 0, 0});
  auto* door = root.addComponent<rescue::Door>();
  door->DoorLeft = &left;
  door->DoorRight = &right;
  door->leftpos = {places[0], places[1]};
  door->rightpos = {places[2], places[3]};
  // Setting the state is the whole command; the door does the rest during the frames that follow.
  door->doorState = rescue::Door::DoorState::Open;
  run(1.0f);
  EXPECT_LT(left.localPosition().x, -0.5f);
  EXPECT_GT(right.localPosition().x, 1.5f);
  run(5.0f);
  // Reaching the open places must also end the movement: the state falls back to None by itself
  // and t2 returns to exactly 0.
  EXPECT_EQ(door->doorState, rescue::Door::DoorState::None);
  EXPECT_NEAR(left.localPosition().x, -3, 0.02f);
  EXPECT_NEAR(right.localPosition().x, 4, 0.05f);
  EXPECT_EQ(door->t2, 0);
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

class BalloonTest : public HazardsTest {};

// The string is a distance joint on the touched part, with the balloon's body at the other end.
// Tying also renames the balloon from empty to Baloon, the name that presses a plate.
TEST_F(BalloonTest, ABalloonTiesOnceToAPartWithATwoUnitStringAndLetsTheFigureGo) {
  startLevel();
  Object& head = at("Enemy1/Ragdoll/CharHead");
  Object& balloon = *engine.instantiate("rescue/balloon", head.position() + Vec3(0, 1, 0), Quat(1, 0, 0, 0));
  engine.frame(kFrame);
  ASSERT_EQ(balloon.name(), "empty");
  Collision2D hit;
  hit.object = &head;
  // The contact lies at the centre of the head; its point is given in world coordinates.
  hit.contacts.push_back({head.position2D(), {0, 1}, 0});
  balloon.getComponent<rescue::Baloon2>()->onCollisionEnter(hit);
  EXPECT_EQ(balloon.name(), "Baloon");
  auto* string = head.getComponent<DistanceJoint2D>();
  ASSERT_NE(string, nullptr);
  // Compared with the constant, so the length may be changed there without touching this test.
  EXPECT_FLOAT_EQ(string->distance(), rescue::Baloon2::kString);
  EXPECT_EQ(string->connectedBody(), balloon.getComponent<RigidBody2D>());
  // A frozen figure is held by its kinematic parts; unless it is released, the balloon could not
  // lift it.
  EXPECT_TRUE(enemy(1).ragdoll()->released());
  ASSERT_EQ(enemy(1).connectedbaloons.size(), 1u);
  EXPECT_LT(balloon.getComponent<RigidBody2D>()->gravityScale(), 0);  // it rises (the fixture has no gravity)
  // Contacts repeat while two bodies touch. Without a guard each would add a joint to the head,
  // which the count below would show.
  balloon.getComponent<rescue::Baloon2>()->onCollisionEnter(hit);  // touching again ties no second string
  EXPECT_EQ(head.getComponents<DistanceJoint2D>().size(), 1u);
}

// Follows one balloon through its life: small and loose, pinned to a chest, grown to full size,
// then popped.
TEST_F(BalloonTest, AHingeBalloonPinsOnceWhereItTouchedAndLetsTheFigureGoAndSpikesPopIt) {
  startLevel();
  Object& hand = at("Enemy1/Ragdoll/CharChest");
  // Off the centre of the chest on both axes, so that an anchor left at a body's origin or with
  // its axes swapped would fail the checks.
  const Vec2 touch = hand.position2D() + Vec2(0.1f, 0.2f);
  Object& balloon = *engine.scene().createObject("Balloon");
  balloon.setPosition(Vec3(touch + Vec2(0, 6), 0));  // clear of the figure until touched
  auto* body = balloon.addComponent<RigidBody2D>();
  auto* flying = balloon.addComponent<CircleCollider2D>();
  auto* inflated = balloon.addComponent<BoxCollider2D>();
  auto* pin = balloon.addComponent<HingeJoint2D>();
  auto* b = balloon.addComponent<rescue::Baloon>();
  // Tells the script which collider belongs to which stage: the circle is on in flight, the box
  // once the balloon is pinned.
  b->thisCircleCollider = flying;
  b->thisCollider = inflated;
  // The first frame puts the balloon in its flying state: new name, hinge off, reduced scale.
  engine.frame(kFrame);
  EXPECT_EQ(balloon.name(), "Bomb");
  EXPECT_FALSE(pin->enabled());
  EXPECT_FLOAT_EQ(balloon.localScale().x, rescue::Baloon::kFlyingScale);

  Collision2D hit;
  hit.object = &hand;
  hit.contacts.push_back({touch, {0, 1}, 0});
  b->onCollisionEnter(hit);
  EXPECT_EQ(balloon.name(), "Baloon");
  EXPECT_FALSE(flying->enabled());
  EXPECT_TRUE(inflated->enabled());
  EXPECT_TRUE(pin->enabled());
  EXPECT_EQ(pin->connectedBody(), hand.getComponent<RigidBody2D>());
  // Both anchors are the touch point, each in its own body's axes.
  const Vec3 mine = balloon.transformPoint(Vec3(pin->anchor(), 0));
  // An anchor is stored in its own body's axes, so both are taken back to world space before they
  // are compared. The balloon is still at its flying scale here, which its own anchor has to allow
  // for.
  const Vec3 theirs = hand.transformPoint(Vec3(pin->connectedAnchor(), 0));
  EXPECT_NEAR(mine.x, touch.x, 1e-4f);
  EXPECT_NEAR(mine.y, touch.y, 1e-4f);
  EXPECT_NEAR(theirs.x, touch.x, 1e-4f);
  EXPECT_NEAR(theirs.y, touch.y, 1e-4f);
  EXPECT_FLOAT_EQ(body->gravityScale(), rescue::Baloon::kLift);
  EXPECT_TRUE(enemy(1).ragdoll()->released());
  ASSERT_TRUE(b->holder);
  EXPECT_EQ(b->holder->parent(), &hand);

  // Kept to compare by identity: a second touch that replaced the holder would still leave one
  // child on the hand.
  Object* firstEnd = b->holder.get();
  b->onCollisionEnter(hit);  // a second touch pins nothing more
  EXPECT_EQ(b->holder.get(), firstEnd);
  EXPECT_EQ(hand.children().size(), 1u);
  run(1.0f);
  EXPECT_NEAR(balloon.localScale().x, 1, 1e-3f);  // full size within about a second

  // Watches the balloon through a handle, since it is about to be destroyed.
  Ref<Object> alive(&balloon);
  Object& spikes = *engine.scene().createObject("SpikeBall");
  // Reuses the earlier contact with another object; the name SpikeBall is what makes the balloon
  // pop.
  hit.object = &spikes;
  b->onCollisionEnter(hit);
  engine.frame(kFrame);
  EXPECT_FALSE(alive.get());
}

// The key press comes half a second after the first push, long enough to show that the push is a
// single one and not a steady force.
TEST_F(BalloonTest, APushedBalloonGetsItsPushOnItsFirstFrameAndOnEachPressOfA) {
  // Added before the level starts, so that the module is there when the balloon looks for input.
  engine.addModule(std::make_unique<InputModule>());
  startLevel();
  Object& balloon = *engine.scene().createObject("Balloon");
  auto* body = balloon.addComponent<RigidBody2D>();
  balloon.addComponent<CircleCollider2D>();
  body->setMass(1);
  balloon.addComponent<rescue::MovingBaloon>()->moveDirection = {1, 0};
  engine.frame(kFrame);
  // A second frame gives the physics a step in which the push shows up as speed.
  engine.frame(kFrame);
  const float first = body->velocity().x;
  EXPECT_GT(first, 0);
  run(0.5f);
  EXPECT_FLOAT_EQ(body->velocity().x, first);  // one push only (no gravity, no drag here)
  // Queues a key-down for A; it is handled in the next frame, and the frame after that lets the
  // new speed settle.
  engine.module<InputModule>()->state().queue(InputChange{InputChange::Kind::Key, 0, {}, "A", true});
  engine.frame(kFrame);
  engine.frame(kFrame);
  // Equal pushes on an unchanged mass add equal speed, so two of them give twice the first.
  EXPECT_NEAR(body->velocity().x, 2 * first, 1e-3f);
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

class RopeTest : public HazardsTest {};

// Hangs the figure under real gravity, then cuts the rope and lets him drop.
TEST_F(RopeTest, AFigureHangsOnARealRopeAndASwipeAcrossItPartsOneSegmentAndDropsHim) {
  startLevel();
  // The fixture runs without gravity, and without it neither the hanging nor the fall would prove
  // anything.
  Physics2D::of(engine).setGravity({0, -9.81f});
  Object& chest = at("Enemy1/Ragdoll/CharChest");
  Object& holder = *engine.scene().createObject("RopeHang");
  holder.setPosition(Vec3(chest.position2D() + Vec2(0, 4), 0));
  auto* builder = holder.addComponent<rescue::RopeBuilder>();
  builder->Figure = &at("Enemy1");
  run(0.5f);
  Object* rope = builder->rope();
  ASSERT_TRUE(rope);
  auto* chain = rope->getComponent<Rope2D>();
  // With six segments or more the middle one is at least three from the top, so the cut leaves a
  // piece hanging above it.
  ASSERT_GE(chain->segmentCount(), 6);
  Object* last = chain->segment(chain->segmentCount() - 1);
  // The last segment holds more than one role: its final hinge is the one that ties on the figure.
  EXPECT_EQ(last->getComponents<HingeJoint2D>().back()->connectedBody(), chest.getComponent<RigidBody2D>());
  EXPECT_TRUE(enemy(1).ragdoll()->released());
  const float hanging = chest.position().y;
  EXPECT_NEAR(hanging, holder.position().y - 4, 1.0f);  // held up by the rope, not fallen

  // A swipe across the middle parts the rope at one segment; the figure and the end below fall.
  const Vec2 middle = chain->segment(chain->segmentCount() / 2)->position2D();
  // The swipe is 2 units wide and level with the middle segment. The call returns how many ropes
  // or joints it parted, and one is enough to split the chain.
  EXPECT_EQ(Rope2D::cutAllAlong(engine.scene(), middle + Vec2(-1, 0), middle + Vec2(1, 0)), 1);
  run(1.0f);
  // Free fall covers about 4.9 units in a second, so 3 leaves room for the rest of the rope to
  // slow him.
  EXPECT_LT(chest.position().y, hanging - 3);
  EXPECT_NEAR(chain->segment(0)->position().y, holder.position().y, 0.5f);  // the top still hangs
  EXPECT_FALSE(enemy(1).IsDead);  // parting the rope kills nobody by itself
}

// First the figure rides up and down while still frozen, then it is held still as a target for the
// saw.
TEST_F(RopeTest, AFrozenFigureRidesItsMoverAndAWheelStillCutsIt) {
  startLevel();
  Object& root = at("Enemy1");
  auto* mover = root.addComponent<rescue::TrignometricMovement>();
  mover->Distance = {0, 3, 0};
  mover->MovementFrequency = {0, 2, 0};
  Object& chest = at("Enemy1/Ragdoll/CharChest");
  // The offset from root to chest at rest, which has to hold while both travel.
  const Vec2 offset = chest.position2D() - root.position2D();
  float lowest = 1e9f, highest = -1e9f;
  for (int f = 0; f < 120; ++f) {
    engine.frame(kFrame);
    // The kinematic parts go where their holder takes them, at most two frames of travel behind
    // (the body follows at the next physics step).
    const Vec2 body = chest.getComponent<RigidBody2D>()->position();
    // The mover's top speed is 3 times 2, or 6 units a second. At 60 frames a second two frames of
    // lag come to 0.2, just inside the 0.25 allowed.
    ASSERT_NEAR(glm::distance(body - root.position2D(), offset), 0, 0.25f) << f;
    lowest = std::min(lowest, body.y), highest = std::max(highest, body.y);
  }
  // A full swing is 6 units, so more than 5 shows that the physics body really travels with its
  // root.
  EXPECT_GT(highest - lowest, 5);
  EXPECT_FALSE(enemy(1).ragdoll()->released());

  // A spinning saw flung at the frozen figure meets it in the physics and takes a part off.
  Object& saw = *engine.scene().createObject("WheelSaw");
  saw.setPosition(Vec3(chest.position2D() + Vec2(-4, 0), 0));
  // From 4 units away at 20 units a second the saw arrives after about 0.2 seconds, well within
  // the half second run below.
  auto* body = saw.addComponent<RigidBody2D>();
  saw.addComponent<CircleCollider2D>()->setRadius(0.6f);
  saw.addComponent<rescue::Wheel>();
  body->setVelocity({20, 0});
  // Stops the ride before the next frame, so that the chest is still at the height the saw was
  // aimed at.
  mover->setEnabled(false);
  run(0.5f);
  EXPECT_TRUE(enemy(1).IsDead);
}

}  // namespace
}  // namespace rd::test
