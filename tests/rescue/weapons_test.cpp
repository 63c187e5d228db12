/*
 * Checks what the rescue weapons and arrow devices do to the scene when they meet an object, which
 * they tell apart by its name. The contacts are built by hand and passed straight to the collision
 * or trigger handlers, so no test depends on a flight path to produce a hit. For the weapons, one
 * helper sets up a fresh level, delivers the contact and condenses the result into a record that
 * is compared whole. For the devices, the tests run a frame after the trigger and then count the
 * arrows that carry a script. Weak references are taken before the contact, because the objects
 * may be freed by the time they are checked.
 */
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/circle_collider.h"
#include "rescue/weapons/arrow_devices.h"
#include "rescue/weapons/arrow_script.h"
#include "rescue/weapons/knife.h"
#include "rescue_fixture.h"

namespace rd::test {
namespace {

using rescue::ArrowScript;
using rescue::KNIFE;

// What a contact left behind.
struct Outcome {
  // Read about 2 s after the contact, unlike the other flags, which are taken right after it.
  bool weaponGone = false;    // the knife or arrow was removed, at once or 2 s later
  bool bodyRemoved = false;   // it gave up its rigid body
  bool stuckInTarget = false; // it became a child of what it touched
  bool targetGone = false;
  bool ropeGone = false;      // the touched segment's parent, the whole rope
  bool enemyDead = false;
  bool gameOver = false;
  bool partCut = false;       // the struck part's hinge let go
};

// Reduces one contact to an Outcome: `target` supplies the object with the wanted name, `touch`
// brings the weapon to it.
class WeaponsTest : public RescueTest {
protected:
  // A target named `name` in the level: a rope segment hangs under a rope, a body part ("Char...")
  // is the head of enemy 1's ragdoll.
  Object& target(const std::string& name) {
    // The match is on "Char" with a capital, so "AllieHead" falls through to a plain object.
    // Renaming the real head keeps its hinge and its tie to enemy 1, and lasts until the next
    // level load.
    if (name.find("Char") != std::string::npos) {
      Object& head = at("Enemy1/Ragdoll/CharHead");
      head.setName(name);
      return head;
    }
    // The search is case-sensitive: "rope4" gets a parent called "Rope", the name `touch` looks
    // for to follow the whole rope. Other names have no parent.
    Object* parent = name.find("rope") != std::string::npos ? engine.scene().createObject("Rope") : nullptr;
    Object* o = engine.scene().createObject(name, parent);
    o->setPosition({5, 5, 0});
    return *o;
  }
  Outcome touch(const char* weaponTemplate, const std::string& name) {
    startLevel();
    Object& t = target(name);
    // A Ref can be tested after its object is gone. It stays empty for targets outside a rope,
    // which makes `ropeGone` false for them.
    Ref<Object> rope(t.parent() && t.parent()->name() == "Rope" ? t.parent() : nullptr);
    Ref<Object> weapon(engine.instantiate(weaponTemplate, Vec3(4, 5, 0), Quat(1, 0, 0, 0)));
    engine.frame(kFrame);  // the weapon takes its body
    Collision2D hit;
    hit.object = &t;
    // The touching point lies halfway between the weapon at x = 4 and a plain target at x = 5.
    hit.contacts.push_back({{4.5f, 5}, {1, 0}, 0});
    // The hit goes to every component, so the test need not know which one of the template handles
    // it.
    for (auto& c : weapon->components()) c->onCollisionEnter(hit);
    Outcome o;
    // These flags are read before another frame runs: `t` is a plain reference, and a target
    // marked for destruction may not outlive the frame.
    o.bodyRemoved = !weapon->getComponent<RigidBody2D>();
    o.stuckInTarget = weapon->parent() == &t;
    o.targetGone = t.destroying();
    o.ropeGone = rope && rope->destroying();
    o.enemyDead = enemy(1).IsDead;
    // A lost game must also empty the stock, so GameOver alone does not count.
    o.gameOver = manager().GameOver && manager().KnifeOfLevel == 0;
    auto* hinge = t.getComponent<HingeJoint2D>();
    o.partCut = hinge && !hinge->enabled();
    // 2.1 s reaches just past the 2 s after which some weapons are removed.
    run(2.1f);
    o.weaponGone = !weapon.get();
    return o;
  }
};

// EXPECT_EQ needs this to compare outcomes. A field added to Outcome has to be added here too, or
// a difference in it would pass unnoticed.
bool operator==(const Outcome& a, const Outcome& b) {
  return a.weaponGone == b.weaponGone && a.bodyRemoved == b.bodyRemoved && a.stuckInTarget == b.stuckInTarget && a.targetGone == b.targetGone &&
         a.ropeGone == b.ropeGone && a.enemyDead == b.enemyDead && a.gameOver == b.gameOver && a.partCut == b.partCut;
}
// Lets a failed EXPECT_EQ print the flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{gone " << o.weaponGone << ", no body " << o.bodyRemoved << ", stuck " << o.stuckInTarget << ", target gone " << o.targetGone
             << ", rope gone " << o.ropeGone << ", dead " << o.enemyDead << ", over " << o.gameOver << ", cut "
             << o.partCut << "}";
}

// Flags left out of a row's initializer stay false, so each row also states what must not happen.
// An empty `{}` means the contact changes none of them.
struct Case {
  const char* touched;
  Outcome outcome;
};

// The rows differ in small ways: a knife bursts "Baloon" and stays in the scene, sticks in
// "Stone2" for good but in "Crate1" for no more than about 2 s, and in a head both kills and lets
// the hinge go.
TEST_F(WeaponsTest, AKnifeTellsWhatItTouchedByName) {
  const Case cases[] = {
      {"TNT1", {.weaponGone = true}},
      {"Baloon", {.targetGone = true}},
      {"Stone2", {.stuckInTarget = true}},
      {"rope4", {.weaponGone = true, .targetGone = true, .ropeGone = true}},
      {"WallLeft", {.weaponGone = true}},
      {"Crate1", {.weaponGone = true, .stuckInTarget = true}},
      {"AllieHead", {.gameOver = true}},
      {"CharHead", {.bodyRemoved = true, .stuckInTarget = true, .enemyDead = true, .partCut = true}},
      {"Platform", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(touch("rescue/knife", c.touched), c.outcome) << c.touched;
}

// Unlike the knife, an arrow is gone after "Baloon", and in "CharHead" it kills without cutting
// the hinge and is later removed. "Platform1" holds it, whereas "Platform1" has no counterpart
// among the knife's rows, where plain "Platform" changes nothing.
TEST_F(WeaponsTest, AnArrowTellsWhatItTouchedByName) {
  const Case cases[] = {
      {"Platform1", {.bodyRemoved = true, .stuckInTarget = true}},
      {"Knife", {.bodyRemoved = true}},
      {"TNT", {.bodyRemoved = true}},
      {"WheelBig", {.weaponGone = true, .bodyRemoved = true, .stuckInTarget = true}},
      {"Baloon", {.weaponGone = true, .targetGone = true}},
      {"AllieHead", {.bodyRemoved = true, .stuckInTarget = true, .gameOver = true}},
      {"rope2", {.weaponGone = true, .targetGone = true, .ropeGone = true}},
      {"CharHead", {.weaponGone = true, .bodyRemoved = true, .stuckInTarget = true, .enemyDead = true}},
      {"Obstacle", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(touch("rescue/arrow", c.touched), c.outcome) << c.touched;
}

TEST_F(WeaponsTest, ASecondWeaponOnADeadEnemyCountsNothing) {
  for (const char* weapon : {"rescue/knife", "rescue/arrow"}) {
    startLevel();
    engine.frame(kFrame);
    enemy(1).markDead();
    engine.frame(kFrame);
    // One of the level's two enemies is already counted off. A second count for the same body
    // would bring this to 0.
    ASSERT_EQ(manager().BadPeopleInScene, 1);
    Object& part = at("Enemy1/Ragdoll/CharHead");
    Object* w = engine.instantiate(weapon, Vec3(part.position().x - 0.5f, part.position().y, 0), Quat(1, 0, 0, 0));
    engine.frame(kFrame);
    Collision2D hit;
    // No contact point is added, so the handlers run here with an empty contact list.
    hit.object = &part;
    for (auto& c : w->components()) c->onCollisionEnter(hit);
    // The wait gives a count that is taken off in a later frame time to show.
    run(0.2f);
    EXPECT_EQ(manager().BadPeopleInScene, 1) << weapon;
  }
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

// The arrow devices: what an arrow (or anything else) entering each one's trigger leaves behind.
class ArrowDevicesTest : public RescueTest {
protected:
  // Makes a bare object with a collider and no ArrowScript, so `shots` never mistakes the entering
  // arrow for a fired one.
  Collider2D& arrowAt(Vec3 at, const char* name = "Arrow") {
    Object& o = *engine.scene().createObject(name);
    o.setPosition(at);
    return *o.addComponent<CircleCollider2D>();
  }
  // The arrows in the scene that a device fired: those with an ArrowScript.
  std::vector<ArrowScript*> shots() { return engine.scene().findObjectsOfType<ArrowScript>(); }
  // `turn` is in degrees and sets the direction in which the device shoots: 0 is right, 90 up, 180
  // left.
  Object& device(const char* name, Vec3 at, float turn) {
    Object& o = *engine.scene().createObject(name);
    o.setPosition(at);
    o.setRotationZ(turn);
    return o;
  }
};

TEST_F(ArrowDevicesTest, ACrossbowSpendsTheArrowAndShootsOnAlongItsAim) {
  const struct {
    const char* entering;
    bool fires;
  } cases[] = {{"Arrow", true}, {"ArrowShot", true}, {"Knife", false}, {"CharHead", false}};
  for (const auto& c : cases) {
    startLevel();
    Object& bow = device("Shooter", {3, 4, 0}, 90);
    auto* shooter = bow.addComponent<rescue::ArrowShoot>();
    shooter->Arrowmold.name = "rescue/arrow";
    // Both Refs are taken before the trigger, since the crossbow and the arrow that entered are
    // destroyed together when it fires.
    Ref<Object> alive(&bow);
    Collider2D& in = arrowAt({3, 4, 0}, c.entering);
    Ref<Object> entering(&in.object());
    engine.frame(kFrame);
    // The stock is read after the level's first frames and before the trigger, so the difference
    // is the shot's alone.
    const int knives = manager().KnifeOfLevel;
    shooter->onTriggerEnter(in);
    engine.frame(kFrame);
    EXPECT_EQ(!entering, c.fires) << c.entering;
    EXPECT_EQ(!alive, c.fires) << c.entering;
    EXPECT_EQ(manager().KnifeOfLevel, knives - (c.fires ? 1 : 0)) << c.entering;
    ASSERT_EQ(shots().size(), c.fires ? 1u : 0u) << c.entering;
    // Without a shot there is no arrow to follow.
    if (!c.fires) continue;
    run(0.2f);
    const Vec3 flew = shots().front()->object().position() - Vec3(3, 4, 0);
    EXPECT_GT(flew.y, 0.5f);  // up, along the crossbow's turn
    EXPECT_NEAR(flew.x, 0, 0.05f);
  }
}

TEST_F(ArrowDevicesTest, ASpareCrossbowShootsOneMoreAndKeepsTheStock) {
  startLevel();
  Object& spare = device("Pickup", {0, 6, 0}, 0);
  auto* pickup = spare.addComponent<rescue::Extraarrows>();
  pickup->ArrowMold.name = "rescue/arrow";
  Ref<Object> alive(&spare);
  engine.frame(kFrame);
  const int knives = manager().KnifeOfLevel;
  pickup->onTriggerEnter(arrowAt({0, 6, 0}));
  engine.frame(kFrame);
  EXPECT_FALSE(alive);
  EXPECT_EQ(shots().size(), 1u);
  // The stock is untouched, whereas the fixed crossbow above takes one from it.
  EXPECT_EQ(manager().KnifeOfLevel, knives);
}

TEST_F(ArrowDevicesTest, AnArrowIntoTheInPortalComesOutOfTheOutPortalOnlyOnceTheTargetShowedIt) {
  for (bool struck : {false, true}) {
    startLevel();
    Object& in = device("PortalIn", {-5, 0, 0}, 90);
    Object& inMouth = *engine.scene().createObject("Mouth", &in);
    // The mouth's offset turns with its portal: (2, 0) turned by 90 degrees at (-5, 0) puts it at
    // (-5, 2).
    inMouth.setLocalPosition({2, 0, 0});
    Object& out = device("PortalOut", {5, 0, 0}, 180);
    Object& outMouth = *engine.scene().createObject("Mouth", &out);
    // Turned by 180 degrees at (5, 0), this mouth lies at (3, 0).
    outMouth.setLocalPosition({2, 0, 0});
    auto* inPortal = in.addComponent<rescue::InPortal>();
    inPortal->Arrowmold.name = "rescue/arrow";
    inPortal->NewPos = &inMouth;
    inPortal->OutPortalObj = &out;
    auto* outPortal = out.addComponent<rescue::OutPortal>();
    outPortal->ArrowMold.name = "rescue/arrow";
    outPortal->NewPos = &outMouth;
    outPortal->InPortalObj = &in;
    // The out portal is hidden after it has been wired up, as the starting state that the target
    // must change.
    out.setActive(false);
    Object& targetObject = device("Target", {0, 8, 0}, 0);
    targetObject.addComponent<rescue::TurnOnPortal>()->portalobj = &out;
    engine.frame(kFrame);
    if (struck) targetObject.getComponent<rescue::TurnOnPortal>()->onTriggerEnter(arrowAt({0, 8, 0}));
    engine.frame(kFrame);
    EXPECT_EQ(out.activeSelf(), struck);
    inPortal->onTriggerEnter(arrowAt({-5, 0, 0}));
    engine.frame(kFrame);
    // One arrow comes out in either case; what differs is the mouth it leaves by.
    ASSERT_EQ(shots().size(), 1u) << struck;
    // Out of the out portal's mouth, heading left; else out of the in portal's own, heading up.
    const Vec3 from = shots().front()->object().position();
    // The shot may already have moved for a frame, so the bound along its flight is one-sided:
    // starting at x = 3 and heading left, it can only be below 3.05.
    if (struck) {
      EXPECT_NEAR(from.y, 0, 0.05f);
      EXPECT_LT(from.x, 3.05f);
    } else {
      // Heading up from y = 2, the arrow may be higher but not below 1.95.
      EXPECT_NEAR(from.x, -5, 0.05f);
      EXPECT_GT(from.y, 1.95f);
    }
  }
}

}  // namespace
}  // namespace rd::test
