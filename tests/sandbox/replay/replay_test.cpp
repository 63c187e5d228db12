// The slow-motion replay: the ring keeps the newest frames oldest first, and a replay in the
// shipped sandbox plays the recorded poses back at quarter speed and then resumes exactly the
// state play was in, with things spawned or removed inside the window handled by their rule.
#include <algorithm>

#include "../sandbox_fixture.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "sandbox/replay/slow_motion_replay.h"
#include "sandbox/replay/transform_ring.h"

namespace rd::test {
namespace {

TEST(TransformRingTest, KeepsTheNewestFramesOldestFirstAndForgetsASlotEverywhere) {
  TransformRing ring(3, 2);
  for (int f = 0; f < 5; ++f) {
    ring.beginFrame(f);
    ring.set(0, {float(f), 0, 10.0f * f});
    if (f >= 3) ring.set(1, {-float(f), 1, 0});
    ring.setView(f, 0);
  }
  ASSERT_EQ(ring.size(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(ring.time(k), k + 2);
    EXPECT_EQ(ring.pose(k, 0).x, k + 2);
    EXPECT_EQ(ring.pose(k, 0).angle, 10.0f * (k + 2));
    EXPECT_EQ(ring.view(k).x, k + 2);
  }
  EXPECT_TRUE(ring.pose(0, 1).absent());
  EXPECT_EQ(ring.firstPresent(1), 1);
  EXPECT_EQ(ring.pose(2, 1).x, -4);
  ring.forget(0);
  EXPECT_EQ(ring.firstPresent(0), -1);
  // A new frame starts with nothing in it.
  ring.beginFrame(5);
  EXPECT_TRUE(ring.pose(2, 1).absent());
  EXPECT_EQ(ring.time(0), 3);
}

class ReplayTest : public SandboxTest {
protected:
  ReplayTest() : SandboxTest(RAGDOLL_SOURCE_ASSETS) {}

  struct State {
    Ref<RigidBody2D> body;
    Vec2 position, velocity;
    float rotation, spin;
    bool sleeping;
  };

  // The shipped sandbox with two crates and a barrel falling from the spawn point; a third crate
  // spawns after 30 frames and the barrel is removed after 60.
  Manger& play(int frames) {
    EXPECT_TRUE(engine.loadSceneNow("Game"));
    frame();
    Manger& m = *Manger::intence.get();
    m.SpawnThisItem(1, 0);
    m.SpawnThisItem(2, 0);
    m.SpawnThisItem(1, 0);
    for (int f = 0; f < frames; ++f) {
      if (f == 30) m.SpawnThisItem(1, 0);
      if (f == 60) engine.scene().destroy(m.SpawnedItems[1].get());
      frame();
    }
    return m;
  }
  std::vector<State> bodies() {
    std::vector<State> out;
    for (RigidBody2D* b : Physics2D::of(engine).bodies())
      out.push_back({b, b->position(), b->velocity(), b->rotation(), b->angularVelocity(), b->isSleeping()});
    return out;
  }
  SlowMotionReplay& replay() { return *engine.scene().findObjectOfType<SlowMotionReplay>(); }
};

TEST_F(ReplayTest, PlaysTheRecordingAtQuarterSpeedThenResumesTheStatePlayWasIn) {
  constexpr int kFrames = 150;
  Manger& m = play(kFrames);
  SlowMotionReplay& r = replay();
  const int recorded = r.ring().size();
  EXPECT_EQ(recorded, kFrames + 1);  // every frame of the two and a half game seconds
  // Paused, so that the frame in which the replay takes hold moves nothing: the state now is the
  // state the replay must give back.
  engine.time().timeScale = 0;
  frame();  // the updates of a held frame (the ragdoll's balance lets go of its spin)
  const std::vector<State> before = bodies();
  Object& crate = *m.SpawnedItems[0];
  Object& late = *m.SpawnedItems[3];  // spawned after 30 frames; the barrel (1) is gone
  r.Replay();
  frame();
  ASSERT_TRUE(r.playing());
  EXPECT_TRUE(engine.scene().find("/ContraptionCanvas/Replay")->activeSelf());
  // The first frame of the recording: the crate is back up near the spawn point, and the crate that
  // came later waits at the pose it appeared with.
  const float spawnY = m.Postion.y;
  EXPECT_GT(crate.position().y, spawnY - 1.5f);
  EXPECT_GT(late.position().y, spawnY - 1.5f);
  int frames = 1;
  float lowest = crate.position().y;
  while (r.playing() && frames < 8 * kFrames) {
    frame();
    ++frames;
    if (r.playing()) lowest = std::min(lowest, crate.position().y);
  }
  // Two and a half game seconds at a quarter of real time: ten seconds of frames.
  EXPECT_NEAR(frames, 1 + 4 * (recorded - 1), 2);
  EXPECT_LT(lowest, before[0].position.y + 0.5f);  // the fall was shown, down to where it lies
  EXPECT_LT(lowest, spawnY - 3.0f);
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_FALSE(engine.scene().find("/ContraptionCanvas/Replay")->activeSelf());

  const std::vector<State> after = bodies();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].body, before[i].body);
    EXPECT_NEAR(after[i].position.x, before[i].position.x, 1e-5);
    EXPECT_NEAR(after[i].position.y, before[i].position.y, 1e-5);
    EXPECT_NEAR(after[i].rotation, before[i].rotation, 1e-3);
    EXPECT_EQ(after[i].velocity, before[i].velocity);
    EXPECT_EQ(after[i].spin, before[i].spin);
    EXPECT_EQ(after[i].sleeping, before[i].sleeping);
  }
}

TEST_F(ReplayTest, ACancelResumesAtOnceInTheTimeScaleItFoundAndNothingRecordedPlaysNothing) {
  ASSERT_TRUE(engine.loadSceneNow("Game"));
  SlowMotionReplay& r = replay();
  r.Replay();  // before the first frame: nothing recorded
  frame();
  EXPECT_FALSE(r.playing());
  Manger& m = *Manger::intence.get();
  m.SpawnThisItem(1, 0);
  run(1.0f);
  engine.time().timeScale = 0.5f;  // slow motion is on
  r.Replay();
  frames(20);
  ASSERT_TRUE(r.playing());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  r.Cancel();
  frame();
  EXPECT_FALSE(r.playing());
  EXPECT_EQ(engine.time().timeScale, 0.5f);
  EXPECT_FALSE(engine.scene().find("/ContraptionCanvas/Replay")->activeSelf());
}

}  // namespace
}  // namespace rd::test
