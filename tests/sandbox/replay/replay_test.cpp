// The slow-motion replay: the ring keeps the newest frames oldest first, and a replay in the
// shipped sandbox plays the recorded poses back at quarter speed and then resumes exactly the
// state play was in, with things spawned or removed inside the window handled by their rule.
#include <cmath>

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
    Vec2 position, velocity;
    float rotation, spin;
    RigidBody2D::BodyType type;
  };

  // Frames of exactly one physics step, so that two plays of the same input step the world the same.
  static constexpr float kStep = 0.02f;

  // The shipped sandbox with a crate and a ragdoll falling from the spawn point; a second crate
  // spawns after 30 frames and the ragdoll is removed after 60.
  Manger& play(int frames) {
    Random::seed(7);
    engine.time().timeScale = 1;
    EXPECT_TRUE(engine.loadSceneNow("Game"));
    engine.frame(kStep);
    Manger& m = *Manger::intence.get();
    m.SpawnThisItem(1, 0);
    m.SpawnThisItem(0, 0);
    for (int f = 0; f < frames; ++f) {
      if (f == 30) m.SpawnThisItem(2, 0);
      if (f == 60) engine.scene().destroy(m.SpawnedItems[1].get());
      engine.frame(kStep);
    }
    return m;
  }
  std::vector<State> bodies() {
    std::vector<State> out;
    for (RigidBody2D* b : Physics2D::of(engine).bodies())
      out.push_back({b->position(), b->velocity(), b->rotation(), b->angularVelocity(), b->bodyType()});
    return out;
  }
  SlowMotionReplay& replay() { return *engine.scene().findObjectOfType<SlowMotionReplay>(); }
};

TEST_F(ReplayTest, PlaysTheRecordingAtQuarterSpeedThenResumesTheStatePlayWasIn) {
  // The same play without a replay, one frame further (the frame in which the replay takes hold
  // still runs), in slow motion from that frame on.
  constexpr int kFrames = 150;
  play(kFrames);
  engine.time().timeScale = 0.5f;
  engine.frame(kStep);
  const std::vector<State> expected = bodies();
  engine.frame(kStep);  // evens out the half step, so the next play starts where this one did

  Manger& m = play(kFrames);
  engine.time().timeScale = 0.5f;
  SlowMotionReplay& r = replay();
  const int recorded = r.ring().size();
  EXPECT_EQ(recorded, kFrames + 1);  // every frame of the three game seconds
  Object& crate = *m.SpawnedItems[0];
  Object& late = *m.SpawnedItems[1];  // the crate spawned after 30 frames
  r.Replay();
  engine.frame(kStep);
  ASSERT_TRUE(r.playing());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_TRUE(engine.scene().find("/ContraptionCanvas/Replay")->activeSelf());
  // The first frame of the recording: the crate is back up near the spawn point, and the crate that
  // came later waits at the pose it appeared with.
  const float spawnY = m.Postion.y;
  EXPECT_GT(crate.position().y, spawnY - 0.5f);
  EXPECT_GT(late.position().y, spawnY - 0.5f);
  int frames = 1;
  float lowest = crate.position().y;
  while (r.playing() && frames < 8 * kFrames) {
    engine.frame(kStep);
    ++frames;
    if (r.playing()) lowest = std::min(lowest, crate.position().y);
  }
  // Three game seconds at a quarter of real time: twelve seconds of frames.
  EXPECT_NEAR(frames, 1 + 4 * (recorded - 1), 2);
  EXPECT_LT(lowest, spawnY - 3.0f);  // the fall was shown
  EXPECT_EQ(engine.time().timeScale, 0.5f);
  EXPECT_FALSE(engine.scene().find("/ContraptionCanvas/Replay")->activeSelf());

  const std::vector<State> resumed = bodies();
  ASSERT_EQ(resumed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(resumed[i].position.x, expected[i].position.x, 1e-4);
    EXPECT_NEAR(resumed[i].position.y, expected[i].position.y, 1e-4);
    EXPECT_NEAR(resumed[i].rotation, expected[i].rotation, 1e-3);
    EXPECT_NEAR(resumed[i].velocity.x, expected[i].velocity.x, 1e-4);
    EXPECT_NEAR(resumed[i].velocity.y, expected[i].velocity.y, 1e-4);
    EXPECT_NEAR(resumed[i].spin, expected[i].spin, 1e-2);
    EXPECT_EQ(resumed[i].type, expected[i].type);
  }
}

TEST_F(ReplayTest, ACancelResumesAtOnceAndAReplayWithNothingRecordedDoesNothing) {
  Random::seed(7);
  ASSERT_TRUE(engine.loadSceneNow("Game"));
  SlowMotionReplay& r = replay();
  r.Replay();  // before the first frame: nothing recorded
  engine.frame(kFrame);
  EXPECT_FALSE(r.playing());
  Manger& m = *Manger::intence.get();
  m.SpawnThisItem(1, 0);
  run(1.0f);
  const Vec2 before = m.SpawnedItems[0]->position2D();
  r.Replay();
  frames(20);
  ASSERT_TRUE(r.playing());
  r.Cancel();
  engine.frame(kFrame);
  EXPECT_FALSE(r.playing());
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  // One frame of play went by before the replay took hold.
  EXPECT_LT(glm::distance(m.SpawnedItems[0]->position2D(), before), 0.5f);
}

}  // namespace
}  // namespace rd::test
