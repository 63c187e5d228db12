// Telling a flick from a placement: only a release faster than the throw speed over the last tenth
// of a second throws, and a dragged part let go slowly is put down, not thrown.
#include <glm/geometric.hpp>

#include "../interaction/play_fixture.h"
#include "sandbox/interaction/drag_throw.h"
#include "sandbox/tools/release_speed.h"

namespace rd::test {
namespace {

TEST(ReleaseSpeedTest, OnlyAReleaseFasterThanTheThrowSpeedOverTheLastTenthOfASecondThrows) {
  constexpr double kFrame = 1.0 / 60.0;
  struct Case {
    const char* what;
    float unitsPerFrame;  // along x, for `frames` frames after the press
    int frames;
    int stillFrames;      // then the finger rests this long; it lifts on the last of these frames
    bool throws;
    float speed;          // units per second measured at the release
  };
  const Case cases[] = {
      {"held still", 0, 0, 30, false, 0},
      {"a slow drag", 0.05f, 40, 0, false, 3},
      {"a flick", 0.2f, 20, 0, true, 12},
      {"a flick that rests before lifting", 0.2f, 20, 9, false, 0},
      {"a flick that rests a frame: most of the window still moves", 0.2f, 20, 1, true, 10},
      {"a flick shorter than the window", 0.25f, 2, 0, true, 15},
  };
  for (const Case& c : cases) {
    ReleaseSpeed r;
    double t = 0;
    Vec2 at{1, 2};
    r.press(t, at);
    // The finger lifts in the frame of its last sample.
    const int samples = c.frames + c.stillFrames;
    for (int i = 0; i < samples; ++i) {
      t += kFrame;
      if (i < c.frames) at += Vec2(c.unitsPerFrame, 0);
      if (i + 1 < samples) r.move(t, at);
    }
    EXPECT_EQ(r.throws(t, at), c.throws) << c.what;
    EXPECT_NEAR(glm::length(r.velocityAt(t, at)), c.speed, 0.05f) << c.what;
  }
}

TEST(ReleaseSpeedTest, ThereIsNoSpeedWithoutAPress) {
  ReleaseSpeed r;
  r.move(0.1, {5, 5});
  EXPECT_EQ(r.velocityAt(0.2, {9, 9}), Vec2(0, 0));
  EXPECT_FALSE(r.throws(0.2, {9, 9}));
}

using GentleReleaseTest = PlayTest;

TEST_F(GentleReleaseTest, APartLetGoSlowlyIsPutDownAndOnlyAFlickThrowsIt) {
  // 72 pixels a unit and 50 frames a second: 3 pixels a frame is about 2 units a second.
  struct Case {
    const char* what;
    float pixelsPerFrame;
    int frames;
    int stillFrames;
    bool thrown;
  };
  const Case cases[] = {
      {"a slow carry", 3, 40, 0, false},
      {"a fast carry that stops before the finger lifts", 20, 10, 8, false},
      {"a flick", 20, 10, 0, true},
  };
  for (const Case& c : cases) {
    Object* part = box("Arm", {0, 0, 0});
    part->addComponent<DragThrow>();
    frame();
    Vec2 at = pixelOf({0, 0, 0});
    press(at);
    for (int i = 0; i < c.frames; ++i) moveTo(at += Vec2(c.pixelsPerFrame, 0));
    for (int i = 0; i < c.stillFrames; ++i) hold();
    lift(at);
    frame();
    float speed = glm::length(body(part).velocity());
    if (c.thrown)
      EXPECT_GT(speed, 1.0f) << c.what;
    else
      EXPECT_LT(speed, 1e-3f) << c.what;
    engine.scene().destroy(part);
    frame();
  }
}

}  // namespace
}  // namespace rd::test
