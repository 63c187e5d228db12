// The frame's input: press timing, the smoothed axes, fingers, the press filter, and scripted
// virtual buttons through the engine.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/input/input_module.h"

namespace rd::test {
namespace {

// Twenty of these frames make a third of a second.
constexpr float kFrame = 1.0f / 60;
using K = InputChange::Kind;

// Reaching 1 on frame 20 and not before means a climb of about 0.05 a frame. The raw axis has no
// ramp: it reads 1 from the first frame of the press.
TEST(Input, SmoothedAxisReachesOneAfterAThirdOfASecondAndComesBack) {
  Input in;
  in.queue({K::Key, 0, {}, "D", true});
  for (int f = 1; f <= 20; ++f) {
    in.beginFrame(kFrame);
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), 1);
    if (f < 20) {
      EXPECT_LT(in.axis("Horizontal"), 1) << "frame " << f;
    }
  }
  // Compared exactly, not nearly: the ramp has to land on 1 and stay there on the next frame
  // instead of overshooting or creeping towards it.
  EXPECT_EQ(in.axis("Horizontal"), 1);
  in.beginFrame(kFrame);
  EXPECT_EQ(in.axis("Horizontal"), 1);

  in.queue({K::Key, 0, {}, "D", false});
  for (int f = 1; f <= 20; ++f) {
    in.beginFrame(kFrame);
    if (f < 20) {
      EXPECT_GT(in.axis("Horizontal"), 0) << "frame " << f;
    }
  }
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(in.axisRaw("Horizontal"), 0);
}

TEST(Input, ReversingTheAxisDropsThroughZeroAtOnce) {
  Input in;
  in.queue({K::Key, 0, {}, "Up", true});
  // Thirty frames are ten more than the ramp needs, so the axis is at its full value before it is
  // reversed.
  for (int f = 0; f < 30; ++f) in.beginFrame(kFrame);
  ASSERT_EQ(in.axis("Vertical"), 1);
  // Both changes go into the same frame, so the raw axis goes straight from 1 to -1 with no
  // neutral frame between them.
  in.queue({K::Key, 0, {}, "Up", false});
  in.queue({K::Key, 0, {}, "S", true});
  in.beginFrame(kFrame);
  EXPECT_FLOAT_EQ(in.axisRaw("Vertical"), -1);
  // The ramp restarts from zero: one frame later the axis is a single step below it. Easing down
  // from 1 instead would leave the value positive here.
  EXPECT_NEAR(in.axis("Vertical"), -Input::kAxisSpeed * kFrame, 1e-6);
}

// A quick tap can put both changes in the queue before one frame begins. If both took effect at
// once, code polling the held state would miss the tap, so the release has to wait for the
// following frame.
TEST(Input, APressAndReleaseArrivingTogetherAreSeenInTwoFrames) {
  struct Case {
    const char* what;
    InputChange down, up;
    std::function<bool(const Input&)> wentDown, held, wentUp;
  };
  const std::vector<Case> cases = {
      {"primary pointer", {K::PointerDown, 0, {5, 6}}, {K::PointerUp, 0, {5, 6}},
       [](auto& i) { return i.pointerDown(0); }, [](auto& i) { return i.pointerHeld(0); },
       [](auto& i) { return i.pointerUp(0); }},
      {"secondary pointer", {K::PointerDown, 1, {5, 6}}, {K::PointerUp, 1, {5, 6}},
       [](auto& i) { return i.pointerDown(1); }, [](auto& i) { return i.pointerHeld(1); },
       [](auto& i) { return i.pointerUp(1); }},
      {"key", {K::Key, 0, {}, "Space", true}, {K::Key, 0, {}, "Space", false},
       [](auto& i) { return i.keyDown("Space"); }, [](auto& i) { return i.keyHeld("Space"); },
       [](auto& i) { return i.keyUp("Space"); }},
      {"virtual button", {K::Button, 0, {}, "Boom", true}, {K::Button, 0, {}, "Boom", false},
       [](auto& i) { return i.buttonDown("Boom"); }, [](auto& i) { return i.buttonHeld("Boom"); },
       [](auto& i) { return i.buttonUp("Boom"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Input for each case keeps the press state of one device from reaching the next.
    Input in;
    in.queue(c.down);
    in.queue(c.up);
    // The first frame shows only the press: down and held are true, and up is still false.
    in.beginFrame(kFrame);
    EXPECT_TRUE(c.wentDown(in));
    EXPECT_TRUE(c.held(in));
    EXPECT_FALSE(c.wentUp(in));
    // The second frame delivers the release that waited. Up is true for this frame alone, and the
    // third frame reads it as false again.
    in.beginFrame(kFrame);
    EXPECT_FALSE(c.wentDown(in));
    EXPECT_FALSE(c.held(in));
    EXPECT_TRUE(c.wentUp(in));
    in.beginFrame(kFrame);
    EXPECT_FALSE(c.wentUp(in));
  }
}

// The finger ids 7 and 8 are arbitrary numbers, while touches() is read by the order in which the
// fingers landed.
TEST(Input, TheFirstFingerIsThePrimaryPointerAndFurtherFingersAreOnlyTouches) {
  Input in;
  in.queue({K::FingerDown, 7, {100, 200}});
  in.beginFrame(kFrame);
  in.queue({K::FingerDown, 8, {300, 400}});
  in.queue({K::FingerMove, 7, {110, 190}});
  // Finger 7 went from (100, 200) to (110, 190), which gives the delta (10, -10). The pointer
  // follows it and ignores where finger 8 landed.
  in.beginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(10, -10));
  EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerHeld(0));
  EXPECT_EQ(in.pointerPosition(), Vec2(110, 190));

  // The second finger lifting leaves the pointer held; the first lifting releases it.
  in.queue({K::FingerUp, 8, {300, 400}});
  // Finger 8 is still listed in the frame it lifts, with the phase Ended, so index 1 is valid
  // here.
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.pointerHeld(0));
  EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended);
  in.queue({K::FingerUp, 7, {120, 180}});
  // Finger 8 drops out of the list now while finger 7 shows its last frame, hence a count of 1.
  // The release also moves the pointer to where the finger lifted.
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.pointerUp(0));
  EXPECT_EQ(in.pointerPosition(), Vec2(120, 180));
  EXPECT_EQ(in.touchCount(), 1);  // ended touches are seen for one frame
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, APressTakenByTheFilterAndItsReleaseReachNothing) {
  Input in;
  // The filter returns true to take a press, here anything left of x = 50.
  in.setPressFilter([](Vec2 at) { return at.x < 50; });
  in.queue({K::PointerDown, 0, {10, 10}});
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.pointerDown(0));
  EXPECT_FALSE(in.pointerHeld(0));
  // The release lies at x = 90, outside the filter's area, yet it must be swallowed too. Otherwise
  // the game would see a pointer go up that never went down.
  in.queue({K::PointerUp, 0, {90, 10}});
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.pointerUp(0));
  in.queue({K::PointerDown, 0, {90, 10}});
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.pointerDown(0));
}

TEST(Input, AVirtualButtonPressedFromTheInputFileWentDownForExactlyOneFrame) {
  Engine engine;
  engine.addModule(std::make_unique<InputModule>());
  std::string error;
  // The two script lines give a press at time 0 and a release at 0.05 seconds.
  auto events = parseInputScript("0 button Jump down\n0.05 button Jump up\n", "input.txt", error);
  ASSERT_TRUE(events) << error;
  std::vector<bool> down, held, up;
  size_t next = 0;
  // Frame f starts at f / 60 seconds, so the release at 0.05 is due at the start of frame 3 and
  // the button is held in frames 0, 1 and 2. The small tolerance keeps rounding from pushing an
  // event due exactly at a frame's start into the next frame.
  for (int f = 0; f < 6; ++f) {
    // As a headless run does: the events due by the frame's start, then the frame.
    while (next < events->size() && (*events)[next].time <= f / 60.0 + 1e-9) engine.inputEvent((*events)[next++]);
    engine.frame(kFrame);
    down.push_back(input(engine).buttonDown("Jump"));
    held.push_back(input(engine).buttonHeld("Jump"));
    up.push_back(input(engine).buttonUp("Jump"));
  }
  EXPECT_EQ(down, (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(up, (std::vector<bool>{false, false, false, true, false, false}));
}

}  // namespace
}  // namespace rd::test
