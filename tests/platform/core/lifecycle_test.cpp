// Lifecycle order, activation, enable/disable and destruction, compared as whole sequences.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "test_behaviours.h"

namespace rd::test {
namespace {

using Lines = std::vector<std::string>;

// Drives an engine frame by frame and compares what the Recorder components wrote to the Journal
// with the full expected sequence. The Journal is static and outlives a single test, so SetUp
// empties it. The members are public because the local Spawner below calls make through a
// LifecycleTest pointer, which protected access would refuse.
class LifecycleTest : public ::testing::Test {
public:
  void SetUp() override {
    registerTestTypes();
    Journal::clear();
  }
  // Builds the object detached so that the label is set before attach, which runs awake and enable
  // at once; those journal lines already carry the label. Without a parent the object becomes a
  // root.
  Recorder* make(const std::string& label, Object* parent = nullptr) {
    Object* o = engine.scene().createDetached(label);
    auto* r = o->addComponent<Recorder>();
    r->label = label;
    engine.scene().attach(o, parent);
    return r;
  }
  Engine engine;
};

TEST_F(LifecycleTest, FirstFramesRunInOrder) {
  make("a");
  EXPECT_EQ(Journal::lines(), (Lines{"a.awake", "a.enable"}));
  Journal::clear();
  // Start runs once, ahead of the first fixed step, and the second frame has the same sequence
  // without it.
  engine.frame(0.02f);  // one fixed step of 0.02
  engine.frame(0.02f);
  EXPECT_EQ(Journal::lines(), (Lines{"a.start", "a.fixed", "a.update", "a.late", "a.fixed", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartNextFrame) {
  struct Spawner : Behaviour {
    LifecycleTest* t;
    // Keeps the second frame from spawning another object, which would add its own lines to the
    // journal.
    bool done = false;
    void update() override {
      if (done) return;
      done = true;
      t->make("late");
    }
  };
  auto* s = engine.scene().createObject("s")->addComponent<Spawner>();
  // Set after addComponent but before the first frame, which is when update first uses it.
  s->t = this;
  engine.frame(0.01f);
  // Attaching inside update runs awake and enable on the spot, yet the new object gets no start,
  // update or late update in that frame.
  EXPECT_EQ(Journal::lines(), (Lines{"late.awake", "late.enable"}));
  Journal::clear();
  engine.frame(0.01f);
  // The two frames of 0.01 add up to one fixed step of 0.02, so the fixed update falls in this
  // frame, after start.
  EXPECT_EQ(Journal::lines(), (Lines{"late.start", "late.fixed", "late.update", "late.late"}));
}

TEST_F(LifecycleTest, ActivationPropagatesToChildren) {
  Recorder* parent = make("p");
  Recorder* child = make("c", &parent->object());
  engine.frame(0.001f);
  Journal::clear();
  // Takes effect inside the call: no frame runs between here and the journal check. The child
  // keeps its own active flag and is inactive through its parent alone, and the parent is told
  // first both ways.
  parent->object().setActive(false);
  EXPECT_FALSE(child->object().activeInHierarchy());
  EXPECT_TRUE(child->object().activeSelf());
  parent->object().setActive(true);
  EXPECT_EQ(Journal::lines(), (Lines{"p.disable", "c.disable", "p.enable", "c.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
  Object* o = engine.scene().createDetached("lazy");
  o->setActive(false);
  o->addComponent<Recorder>()->label = "lazy";
  // Attaching an inactive object runs nothing, not even awake.
  engine.scene().attach(o);
  engine.frame(0.001f);
  EXPECT_TRUE(Journal::lines().empty());
  o->setActive(true);
  engine.frame(0.001f);
  // No fixed update appears, because the two frames total 0.002 s, well short of a step of 0.02.
  EXPECT_EQ(Journal::lines(), (Lines{"lazy.awake", "lazy.enable", "lazy.start", "lazy.update", "lazy.late"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotStartUntilEnabled) {
  Object* o = engine.scene().createDetached("d");
  auto* r = o->addComponent<Recorder>();
  r->label = "d";
  // Disabled before attaching, so awake still runs but enable and start are held back until
  // setEnabled(true).
  r->setEnabled(false);
  engine.scene().attach(o);
  engine.frame(0.001f);
  EXPECT_EQ(Journal::lines(), (Lines{"d.awake"}));
  Journal::clear();
  r->setEnabled(true);
  engine.frame(0.001f);
  EXPECT_EQ(Journal::lines(), (Lines{"d.enable", "d.start", "d.update", "d.late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Recorder* a = make("a");
  Recorder* b = make("b", &a->object());
  // A Ref turns false once its object is gone, where a raw pointer would dangle.
  Ref<Object> ra = &a->object(), rb = &b->object();
  engine.frame(0.001f);
  Journal::clear();
  engine.scene().destroy(&a->object());
  EXPECT_TRUE(ra);  // still there until the frame ends
  engine.frame(0.001f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  // The whole subtree is disabled before any of it is destroyed, parent first in both passes. No
  // update line appears, as a marked object takes no part in its last frame.
  EXPECT_EQ(Journal::lines(), (Lines{"a.disable", "b.disable", "a.destroy", "b.destroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
  Recorder* a = make("a");
  Ref<Object> ra = &a->object();
  engine.scene().destroy(&a->object(), 1.0f);
  // Changed after the destroy call, so the delay must follow the scale of the frames that pass and
  // not the scale at the time of the call.
  engine.time().timeScale = 0.5f;
  for (int i = 0; i < 30; ++i) engine.frame(0.05f);  // 1.5 s real = 0.75 s scaled
  EXPECT_TRUE(ra);
  // Twelve more frames make 42 x 0.05 = 2.1 s real, or 1.05 s scaled, just past the delay of 1 s.
  for (int i = 0; i < 12; ++i) engine.frame(0.05f);
  EXPECT_FALSE(ra);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Recorder* a = make("a");
  Ref<Recorder> ref = a;
  engine.frame(0.001f);
  Journal::clear();
  engine.scene().destroy(a);
  engine.frame(0.001f);
  EXPECT_FALSE(ref);
  EXPECT_NE(engine.scene().find("a"), nullptr);
  // Marked for destruction, it takes no further part in the frame.
  EXPECT_EQ(Journal::lines(), (Lines{"a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, SetParentKeepsOrDropsTheWorldPose) {
  Object* p = engine.scene().createObject("p");
  p->setPosition({10, 0, 0});
  p->setLocalRotation(rotationZ(90));
  Object* c = engine.scene().createObject("c");
  c->setPosition({10, 5, 0});
  // Keeps the world pose. The child sits 5 above a parent turned by 90 degrees, which in the
  // parent's own axes is 5 along x, so the local position changes while the world one stays.
  c->setParent(p, true);
  EXPECT_NEAR(c->position().y, 5, 1e-4);
  EXPECT_NEAR(c->localPosition().x, 5, 1e-4);  // the parent's x axis points up
  EXPECT_NEAR(c->rotationZ(), 0, 1e-3);
  Object* d = engine.scene().createObject("d");
  d->setLocalPosition({1, 0, 0});
  // Keeps the local pose instead: one unit along the parent's x axis points up, so (1, 0) lands at
  // (10, 1) in the world.
  d->setParent(p, false);
  EXPECT_NEAR(d->position().x, 10, 1e-4);
  EXPECT_NEAR(d->position().y, 1, 1e-4);
}

TEST_F(LifecycleTest, FindingByNameTagPathAndType) {
  Recorder* a = make("Alpha");
  a->object().setTag("Player");
  Recorder* b = make("Beta", &a->object());
  // A second child of the same name. A plain name finds the first one, and a path reaches this one
  // as "Beta#2", counted from 1, while child(1) counts from 0.
  make("Beta", &a->object());
  EXPECT_EQ(engine.scene().find("Beta"), &b->object());
  EXPECT_EQ(engine.scene().find("/Alpha/Beta#2"), a->object().child(1));
  EXPECT_EQ(a->object().child(1)->path(), "/Alpha/Beta#2");
  EXPECT_EQ(engine.scene().findWithTag("Player"), &a->object());
  EXPECT_EQ(engine.scene().findObjectOfType<Recorder>(), a);
  EXPECT_EQ(engine.scene().findObjectsOfType<Recorder>().size(), 3u);
  // Type searches leave out inactive objects unless asked for them with true, so the count falls
  // from 3 to 2.
  b->object().setActive(false);
  EXPECT_EQ(engine.scene().findObjectsOfType<Recorder>().size(), 2u);
  EXPECT_EQ(engine.scene().findObjectsOfType<Recorder>(true).size(), 3u);
  // Counts the Recorder on the starting object itself as well as the active Beta below it.
  EXPECT_EQ(a->object().getComponentsInChildren<Recorder>().size(), 2u);
}

TEST_F(LifecycleTest, DelayedCallsByMethodName) {
  Recorder* a = make("a");
  engine.frame(0.001f);
  Journal::clear();
  a->invoke("Ping", 0.1f);
  a->invoke("Nope", 0.1f);
  EXPECT_TRUE(a->isInvoking("Ping"));
  // Started after both invoke calls, so the complaint it catches is made when the call falls due
  // and not when it is scheduled.
  LogCapture log;
  for (int i = 0; i < 10; ++i) engine.frame(0.02f);
  // Ten frames of 0.02 run to 0.2 s, twice the delay, so a call that repeated would show up here.
  EXPECT_EQ(std::count(Journal::lines().begin(), Journal::lines().end(), "a.Ping"), 1);
  EXPECT_TRUE(log.contains("No method 'Nope' on Recorder of /a"));
}

}  // namespace
}  // namespace rd::test
