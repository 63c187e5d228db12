// Contact callbacks: what a collision carries, who hears it, triggers, pairs and layers that
// must not touch, and callbacks that destroy what they touch.
#include <algorithm>

#include "physics_fixture.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"

namespace rd::physics_test {
namespace {

// Counts entries equal to the whole text, so "enter Ground" does not match "trigger enter Ground".
int count(const std::vector<std::string>& calls, const std::string& call) {
  return int(std::count(calls.begin(), calls.end(), call));
}

// Two boxes meet head on without gravity, so their speeds at the impact are exactly those set
// here.
TEST_F(PhysicsTest, CollisionCarriesApproachSpeedPointsAndNormals) {
  physics.setGravity({0, 0});
  struct Case {
    float speedA, speedB;  // along x; A starts on the left, B on the right
  };
  // The cases cover one box at rest, both approaching, and one catching up with the other. The
  // boxes close at 5, 6 and 10 units a second.
  for (const Case c : {Case{5.0f, 0.0f}, Case{3.0f, -3.0f}, Case{12.0f, 2.0f}}) {
    Object* a = box("A", {-2.0f, 0.0f});
    Object* b = box("B", {2.0f, 0.25f});
    auto* logA = a->addComponent<ContactLog>();
    auto* logB = b->addComponent<ContactLog>();
    body(a).setVelocity({c.speedA, 0.0f});
    body(b).setVelocity({c.speedB, 0.0f});
    // Stops at the step that reports the contact. The limit of 100 steps ends the loop if the
    // boxes never meet, and the ASSERT below then fails.
    for (int i = 0; i < 100 && logA->enters.empty(); ++i) run(kStep);
    ASSERT_EQ(logA->enters.size(), 1u);
    ASSERT_EQ(logB->enters.size(), 1u);
    // These references point into the logs, so they are good only until the boxes are destroyed at
    // the end of the round.
    const Collision2D& hitA = logA->enters[0];
    const Collision2D& hitB = logB->enters[0];
    // The other's velocity minus one's own, before the solver changed either.
    EXPECT_NEAR(hitA.relativeVelocity.x, c.speedB - c.speedA, 1e-3f);
    EXPECT_NEAR(hitB.relativeVelocity.x, c.speedA - c.speedB, 1e-3f);
    // The collision describes the other side, object, collider and body, and names the receiver's
    // part only in ownCollider.
    EXPECT_EQ(hitA.object, b);
    EXPECT_EQ(hitA.collider, b->getComponent<BoxCollider2D>());
    EXPECT_EQ(hitA.rigidbody, &body(b));
    EXPECT_EQ(hitA.ownCollider, a->getComponent<BoxCollider2D>());
    ASSERT_FALSE(hitA.contacts.empty());
    // A is on the left, so a normal pointing at it has x = -1, and B gets the opposite one for the
    // same contact.
    EXPECT_NEAR(hitA.contacts[0].normal.x, -1.0f, 1e-3f) << "normals point at the receiver";
    EXPECT_NEAR(hitB.contacts[0].normal.x, 1.0f, 1e-3f);
    engine.scene().destroy(a);
    engine.scene().destroy(b);
    run(kStep);
  }
}

TEST_F(PhysicsTest, BeginCarriesContactPointsInsideBothShapes) {
  ground(0.0f);
  // The crate is one unit wide and starts 0.1 above its resting height, so it lands flat with its
  // corners near x = -0.2 and 0.8.
  Object* crate = box("Crate", {0.3f, 0.6f});
  auto* log = crate->addComponent<ContactLog>();
  run(0.5f);
  ASSERT_EQ(log->enters.size(), 1u);
  const auto& contacts = log->enters[0].contacts;
  ASSERT_EQ(contacts.size(), 2u) << "a box flat on the ground touches at two corners";
  // Inside the crate's bottom face and the ground's top face, give or take Box2D's skin.
  for (const ContactPoint2D& p : contacts) {
    EXPECT_NEAR(p.point.y, 0.0f, 0.03f);
    EXPECT_GE(p.point.x, 0.3f - 0.5f - 0.03f);
    EXPECT_LE(p.point.x, 0.3f + 0.5f + 0.03f);
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
  }
}

TEST_F(PhysicsTest, CallbacksReachTheColliderObjectAndTheBodyObject) {
  ground(0.0f);
  Object* rig = box("Rig", {0.0f, 2.0f});
  // The foot reaches down to 1.1 and the rig only to 1.5, so the foot alone touches the ground. It
  // has no body of its own and belongs to the rig's.
  Object* foot = make("Foot", {0.0f, 1.3f});
  foot->setParent(rig);
  foot->addComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
  auto* onBody = rig->addComponent<ContactLog>();
  auto* onFoot = foot->addComponent<ContactLog>();
  onFoot->setEnabled(false);  // disabled behaviours hear contacts too
  auto* onGround = engine.scene().find("Ground")->addComponent<ContactLog>();
  run(1.5f);
  EXPECT_EQ(count(onFoot->calls(), "enter Ground"), 1);
  EXPECT_EQ(count(onBody->calls(), "enter Ground"), 1) << "the body's object hears its child's contact";
  // The ground hears the name of the object that holds the touching collider, not of the one that
  // holds the body.
  EXPECT_EQ(count(onGround->calls(), "enter Foot"), 1);
  // The foot falls 1.1 units in about half a second, which leaves about a second of resting
  // contact to report.
  EXPECT_GT(onFoot->stays, 10);
}

// Registered types say which contact hooks they override; only those are called.
class HearsEnters : public Behaviour {
public:
  int enters = 0;
  void onCollisionEnter(const Collision2D&) override { ++enters; }
};
class HearsStays : public Behaviour {
public:
  int stays = 0;
  void onCollisionStay(const Collision2D&) override { ++stays; }
};
// The empty body is enough: what counts is that the type overrides the hook, not what the hook
// does.
class HearsTriggerExits : public Behaviour {
public:
  void onTriggerExit(Collider2D&) override {}
};
// Overrides a hook that has nothing to do with contacts, so its contact flags must come out as
// zero.
class HearsNothing : public Behaviour {
public:
  void update() override {}
};

TEST_F(PhysicsTest, OnlyTheContactHooksATypeOverridesAreCalled) {
  auto& registry = Registry::global();
  const struct {
    // The references are read after all four types are added, so the registry must not move its
    // entries when it grows.
    const TypeInfo& info;
    unsigned contactHooks;
  } types[] = {{registry.add<HearsEnters>("TestHearsEnters"), kHookCollisionEnter},
               {registry.add<HearsStays>("TestHearsStays"), kHookCollisionStay},
               {registry.add<HearsTriggerExits>("TestHearsTriggerExits"), kHookTriggerExit},
               {registry.add<HearsNothing>("TestHearsNothing"), 0u}};
  // The mask drops flags of other hooks, such as the one for update, before the comparison.
  for (const auto& t : types) EXPECT_EQ(t.info.hooks & kHookContacts, t.contactHooks) << t.info.name;

  Object* floor = ground(0.0f);
  Object* crate = box("Crate", {0.0f, 1.0f});
  auto* enters = crate->addComponent<HearsEnters>();
  crate->addComponent<HearsNothing>();
  // Nothing on the crate wants stays at this point, so the floor's handler alone has to keep them
  // coming for the pair.
  auto* stays = floor->addComponent<HearsStays>();
  run(1.0f);
  EXPECT_EQ(enters->enters, 1);
  EXPECT_GT(stays->stays, 10) << "a stay handler on one side gets the pair's stays";
  // Added later, a receiver is found without anything else on the object changing.
  auto* late = crate->addComponent<HearsStays>();
  run(0.5f);
  EXPECT_GT(late->stays, 5);
}

TEST_F(PhysicsTest, PairsAndLayersThatMustNotTouchNeverDo) {
  enum class Rule { None, IgnorePair, IgnoreLayers, IgnoreThenAllow };
  // IgnoreThenAllow has to behave just like None, which shows that lifting the rule leaves nothing
  // behind.
  for (Rule rule : {Rule::None, Rule::IgnorePair, Rule::IgnoreLayers, Rule::IgnoreThenAllow}) {
    Object* floor = ground(0.0f);
    Object* crate = box("Crate", {0.0f, 2.0f});
    // The crate needs a layer other than the floor's, or the layer rule could not single out this
    // pair.
    crate->setLayer(9);
    auto* log = crate->addComponent<ContactLog>();
    auto* a = floor->getComponent<BoxCollider2D>();
    auto* b = crate->getComponent<BoxCollider2D>();
    if (rule == Rule::IgnorePair || rule == Rule::IgnoreThenAllow) physics.ignoreCollision(*a, *b);
    if (rule == Rule::IgnoreThenAllow) physics.ignoreCollision(*a, *b, false);
    if (rule == Rule::IgnoreLayers) physics.ignoreLayerCollision(0, 9);
    run(1.0f);
    const bool touches = rule == Rule::None || rule == Rule::IgnoreThenAllow;
    // Within a second an unstopped crate falls 4.9 units, from 2 to about -2.9, while a stopped
    // one rests near 0.5. The sign of y is enough to tell them apart.
    EXPECT_EQ(crate->position().y > 0.0f, touches) << int(rule);
    EXPECT_EQ(log->calls().empty(), !touches) << int(rule);
    // The query answers for pair rules only: it stays false when layers are what keeps the two
    // apart.
    EXPECT_EQ(physics.isIgnoringCollision(*a, *b), rule == Rule::IgnorePair) << int(rule);
    // A layer rule belongs to the physics world and outlives both objects. Left on, it would make
    // the crate of the next round fall through the floor.
    physics.ignoreLayerCollision(0, 9, false);
    engine.scene().destroy(floor);
    engine.scene().destroy(crate);
    run(kStep);
  }
}

TEST_F(PhysicsTest, IgnoringAPairThatTouchesEndsTheirContact) {
  Object* floor = ground(0.0f);
  Object* crate = box("Crate", {0.0f, 0.6f});
  auto* log = crate->addComponent<ContactLog>();
  run(0.5f);
  ASSERT_EQ(log->calls(), std::vector<std::string>{"enter Ground"});
  // Unlike removing an object, ignoring a live pair does report an exit, because both sides are
  // still there to hear it. The crate then sinks through the floor.
  physics.ignoreCollision(*floor->getComponent<BoxCollider2D>(), *crate->getComponent<BoxCollider2D>());
  run(0.5f);
  EXPECT_EQ(log->calls(), (std::vector<std::string>{"enter Ground", "exit Ground"}));
  EXPECT_LT(crate->position().y, 0.0f);
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitOnceEach) {
  Object* zone = make("Zone", {0.0f, 0.0f});
  auto* trigger = zone->addComponent<BoxCollider2D>();
  trigger->setSize({4.0f, 1.0f});
  trigger->setTrigger(true);
  auto* zoneLog = zone->addComponent<ContactLog>();
  // The stone starts above the zone, which spans y = -0.5 to 0.5, and passes right through it, so
  // it enters and leaves once.
  Object* stone = ball("Stone", {0.0f, 3.0f});
  auto* stoneLog = stone->addComponent<ContactLog>();
  run(2.0f);
  EXPECT_LT(stone->position().y, -3.0f) << "a trigger stops nothing";
  EXPECT_EQ(zoneLog->calls(), (std::vector<std::string>{"trigger enter Stone", "trigger exit Stone"}));
  EXPECT_EQ(stoneLog->calls(), (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
  // Stays inside a trigger are counted apart from those of a solid contact, which must remain at
  // zero.
  EXPECT_GT(zoneLog->triggerStays, 0);
  EXPECT_EQ(zoneLog->stays, 0);
}

TEST_F(PhysicsTest, RebuildingAShapeDoesNotRestartItsContact) {
  ground(0.0f);
  Object* crate = box("Crate", {0.0f, 0.55f});
  auto* log = crate->addComponent<ContactLog>();
  run(0.5f);
  // A balloon inflates by growing its scale a little every frame.
  for (int i = 0; i < 10; ++i) {
    // The scale goes from 1.02 to 1.2, and each change alters the collider's shape while it rests
    // on the ground. The contact has to carry over, or the journal would gain an exit and a second
    // enter with every step.
    crate->setLocalScale(Vec3(1.0f + 0.02f * float(i + 1)));
    run(kStep);
  }
  EXPECT_EQ(log->calls(), std::vector<std::string>{"enter Ground"});
}

TEST_F(PhysicsTest, DestroyingInsideACallbackIsSafeAndSilences) {
  enum class Target { Object, Body, Joint, Collider };
  for (Target target : {Target::Object, Target::Body, Target::Joint, Target::Collider}) {
    Object* floor = ground(0.0f);
    Object* crate = box("Crate", {0.0f, 1.5f});
    // The tail hangs higher than the crate, its underside at 1.3 against 1.0, so the crate strikes
    // the ground first.
    Object* tail = box("Tail", {1.2f, 1.5f}, {0.4f, 0.4f});
    auto* hinge = tail->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(&body(crate));
    auto* log = crate->addComponent<ContactLog>();
    auto* floorLog = floor->addComponent<ContactLog>();
    // Keeps the journal by its own pointer: the log goes with the crate in the Object case and
    // could not be asked for its calls afterwards.
    const auto crateCalls = log->journal;
    // The removal happens in the middle of the callback, while the contact that caused it is still
    // being reported.
    log->whenEntered = [&, target](const Collision2D&) {
      switch (target) {
        case Target::Object: engine.scene().destroy(crate); break;
        case Target::Body: engine.scene().destroy(&body(crate)); break;
        case Target::Joint: hinge->breakJoint(); break;
        case Target::Collider: crate->getComponent<BoxCollider2D>()->setEnabled(false); break;
      }
    };
    run(1.5f);
    const int t = int(target);
    // One entry means the enter and nothing after it, whichever part was removed.
    EXPECT_EQ(crateCalls->size(), 1u) << t;
    EXPECT_EQ(count(floorLog->calls(), "enter Crate"), 1) << t;
    EXPECT_EQ(count(floorLog->calls(), "exit Crate"), 0) << t << ": a removed contact is not reported";
    if (target == Target::Body) {
      // Without its body the crate stays static where it struck, and the tail's hinge let go.
      EXPECT_FALSE(hinge->isJoined()) << t;
      EXPECT_GT(crate->position().y, 0.4f) << t;
    }
    engine.scene().destroy(floor);
    engine.scene().destroy(tail);
    // In the Object case the callback has already destroyed the crate, so its pointer must not be
    // used again.
    if (target != Target::Object) engine.scene().destroy(crate);
    run(kStep);
  }
}

TEST_F(PhysicsTest, AGroupNeverTouchesItselfAndStillTouchesEverythingElse) {
  ground(0.0f);
  Object* lower = box("Lower", {0.0f, 0.5f});
  Object* upper = box("Upper", {0.0f, 1.5f});
  Object* side = box("Side", {3.0f, 0.5f});
  auto* log = upper->addComponent<ContactLog>();
  // The crates first settle as a stack, so there is a live contact for the group to end.
  run(0.5f);
  ASSERT_EQ(count(log->calls(), "enter Lower"), 1) << "the crate stacked on the other rests on it";
  auto* a = lower->getComponent<BoxCollider2D>();
  auto* b = upper->getComponent<BoxCollider2D>();
  auto* c = side->getComponent<BoxCollider2D>();
  physics.ignoreCollisionAmong({a, b});
  // Already in a group, b is kept from c by a pair of its own; a and c still touch.
  physics.ignoreCollisionAmong({b, c});
  run(1.0f);
  EXPECT_EQ(count(log->calls(), "exit Lower"), 1) << "the contact the group had ends";
  // Both crates end up on the ground at the same height, one inside the other.
  EXPECT_NEAR(upper->position().y, lower->position().y, 0.05f) << "and the upper crate sinks through the lower";
  EXPECT_GT(lower->position().y, 0.3f) << "onto the ground, which is no part of the group";
  EXPECT_TRUE(physics.isIgnoringCollision(*a, *b));
  EXPECT_TRUE(physics.isIgnoringCollision(*b, *c));
  // Sharing b does not join the two calls: a and c were never named together, so they still
  // collide.
  EXPECT_FALSE(physics.isIgnoringCollision(*a, *c));
  // A second ground made after the group shows that a collider added later is not taken into it.
  EXPECT_FALSE(physics.isIgnoringCollision(*a, *ground(5.0f)->getComponent<BoxCollider2D>()));

  LogCapture messages;
  // The request is refused with a message, and the pair remains apart as part of its group.
  physics.ignoreCollision(*a, *b, false);
  EXPECT_TRUE(messages.contains("stay apart"));
  EXPECT_TRUE(physics.isIgnoringCollision(*a, *b)) << "a pair of a group cannot be let touch on its own";
}

}  // namespace
}  // namespace rd::physics_test
