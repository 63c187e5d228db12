// Timed routines: scaled waits, ending with their owner, stopping, and routines starting routines.
#include <gtest/gtest.h>

#include "test_behaviours.h"

namespace rd::test {
namespace {

// Records how far its routines got: steps keeps the order of events, and resumedAt stays at -1
// until a wait in waitThenMark is over. Tests read a negative value as "never resumed".
struct Waiter : Behaviour {
  std::vector<std::string> steps;
  double resumedAt = -1;
  Routine waitThenMark(float s) {
    steps.push_back("begin");
    co_await seconds(s);
    resumedAt = engine().time().time;
    steps.push_back("after");
  }
  // Has two waits, so a frame that resumed the routine twice would show up as one step too many.
  Routine frames() {
    steps.push_back("f0");
    co_await nextFrame();
    steps.push_back("f1");
    co_await nextFrame();
    steps.push_back("f2");
  }
  Routine deactivateSelf() {
    steps.push_back("before");
    // The routine switches off its own owner while it is running.
    object().setActive(false);
    steps.push_back("same frame");  // runs on until the next wait, as the frame is live
    co_await nextFrame();
    steps.push_back("never");
  }
  Routine parent() {
    // Starting the child runs it up to its first wait, so "begin" is recorded before the parent
    // itself waits.
    RoutineId child = startRoutine(waitThenMark(0.1f));
    co_await routineEnded(child);
    steps.push_back("parent done");
  }
};

class RoutineTest : public ::testing::Test {
protected:
  Waiter* make() { return engine.scene().createObject("w")->addComponent<Waiter>(); }
  void run(float seconds, float dt = 0.01f) {
    // Summing a float step drifts slightly; the small slack keeps a total that falls just short of
    // the target from adding an extra frame.
    for (float t = 0; t < seconds - 1e-6f; t += dt) engine.frame(dt);
  }
  Engine engine;
};

TEST_F(RoutineTest, WaitRunsToTheFirstSuspensionAtOnce) {
  Waiter* w = make();
  w->startRoutine(w->waitThenMark(1));
  // No frame has run, so startRoutine itself ran the body up to its first wait.
  EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, TimeScaleStretchesOrHoldsAWait) {
  struct Case {
    float scale;
    float runFor;
    bool resumed;
  };
  // The wait is 1 s of scaled time: 0.5 x 1.05 = 0.525 s is too short, while 0.5 x 2.05 = 1.025 s
  // is enough. At scale 0 no length of run ends it.
  for (Case c : {Case{1, 1.05f, true}, Case{0.5f, 1.05f, false}, Case{0.5f, 2.05f, true}, Case{0, 5, false}}) {
    // A new engine per case, so neither the clock nor the time scale carries over.
    Engine e;
    Waiter* w = e.scene().createObject("w")->addComponent<Waiter>();
    e.time().timeScale = c.scale;
    w->startRoutine(w->waitThenMark(1));
    for (float t = 0; t < c.runFor; t += 0.01f) e.frame(0.01f);
    EXPECT_EQ(w->resumedAt >= 0, c.resumed) << "scale " << c.scale << " for " << c.runFor;
  }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  Waiter* w = make();
  w->startRoutine(w->frames());
  engine.frame(0.01f);
  // "f0" came from the start and "f1" from this frame; the second wait must hold until the next
  // one.
  EXPECT_EQ(w->steps.size(), 2u);
  engine.frame(0.01f);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"f0", "f1", "f2"}));
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitRunsNoContinuation) {
  Waiter* w = make();
  w->startRoutine(w->waitThenMark(0.5f));
  engine.scene().destroy(&w->object());
  run(1);
  // The wait would have ended after 0.5 s of the 1 s run. The count shows that the scheduler
  // dropped the routine and does not merely skip it.
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineDeactivatingItsObjectEndsAtItsNextWait) {
  Waiter* w = make();
  w->startRoutine(w->deactivateSelf());
  // The object is active again before any frame runs, yet the routine still ends: switching the
  // object back on does not revive it.
  w->object().setActive(true);
  run(0.1f);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"before", "same frame"}));
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheBehaviourDoesNotStopIt) {
  Waiter* w = make();
  w->startRoutine(w->waitThenMark(0.1f));
  // Unlike deactivating the object, disabling the component leaves its routines running.
  w->setEnabled(false);
  run(0.2f);
  EXPECT_GE(w->resumedAt, 0);
}

TEST_F(RoutineTest, StopById) {
  Waiter* w = make();
  RoutineId id = w->startRoutine(w->waitThenMark(0.1f));
  // Stopped before a frame has run, so the part after the wait must never be reached.
  w->stopRoutine(id);
  run(0.2f);
  EXPECT_LT(w->resumedAt, 0);
}

TEST_F(RoutineTest, ARoutineStartsAnotherAndWaitsForIt) {
  Waiter* w = make();
  w->startRoutine(w->parent());
  run(0.3f);
  // "after" precedes "parent done", so the parent resumes only once the child has finished its
  // last step.
  EXPECT_EQ(w->steps, (std::vector<std::string>{"begin", "after", "parent done"}));
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
  Waiter* w = make();
  w->object().setActive(false);
  // Calling waitThenMark only creates the routine; its body waits for startRoutine. On an inactive
  // object that call returns id 0 and the body never begins, so not even "begin" is recorded.
  EXPECT_EQ(w->startRoutine(w->waitThenMark(0.1f)), 0u);
  EXPECT_TRUE(w->steps.empty());
}

}  // namespace
}  // namespace rd::test
