// The oscillators and the spinner: where they put their object at a known time, and that one that
// cannot move stays put and says so once.
#include <cmath>
#include <functional>

#include "platform/core/log.h"
#include "rescue/movers/auto_move_and_rotate.h"
#include "rescue/movers/movement.h"
#include "rescue/movers/tanmove.h"
#include "rescue/movers/trignometric_movement.h"
#include "rescue/movers/trignometric_rotation.h"
#include "rescue/movers/trignometric_scale.h"
#include "rescue/movers/wave.h"
#include "rescue_fixture.h"

namespace rd::test {
namespace {

using namespace rescue;

class RescueMoversTest : public RescueTest {
protected:
  // Starts away from the origin on x and y, so a mover that forgets its starting point is noticed.
  Object& piece(Vec3 at = {2, 3, 0}) {
    Object& o = *engine.scene().createObject("Piece");
    o.setLocalPosition(at);
    return o;
  }
  // Reads the level's own clock, which the expected curves use as their time.
  float now() { return static_cast<float>(engine.time().timeSinceLevelLoad); }
};

// Each case builds one mover, and after every frame its reading is compared with the formula at
// the same level time. The settings go in before the first frame, when the mover starts.
TEST_F(RescueMoversTest, EachOscillatorFollowsItsWaveAboutWhereItStarted) {
  const struct {
    const char* name;
    std::function<void(Object&)> add;
    // What the object reads at level time t, and what it should read then.
    std::function<Vec3(Object&)> read;
    std::function<Vec3(float)> expected;
  } cases[] = {
      {"Movement: sine on x, cosine on y, an unknown mode leaves z",
       [](Object& o) {
         // Movement swings about its startPosition and not about where the object was placed: the
         // piece is at (2, 3) but the curve is centred on (1, 1). Mode 0 is sine, 1 is cosine, and
         // 7 is none it knows.
         auto* m = o.addComponent<Movement>();
         m->startPosition = {1, 1, 0};
         m->xtrans = 0, m->XMove = 2, m->XFreq = 1;
         m->ytrans = 1, m->YMove = 3, m->YFreq = 2;
         m->ztrans = 7, m->ZMove = 5, m->ZFreq = 1;
       },
       [](Object& o) { return o.localPosition(); },
       [](float t) { return Vec3(1 + 2 * std::sin(t), 1 + 3 * std::cos(2 * t), 0); }},
      {"Movement: tangent",
       [](Object& o) {
         auto* m = o.addComponent<Movement>();
         m->startPosition = {2, 3, 0};
         // Mode 2 is the tangent. At 60 frames a second the 50 frames bring the angle to about
         // 0.4, far from the jump at 1.57.
         m->xtrans = 2, m->XMove = 1.5f, m->XFreq = 0.5f;
       },
       [](Object& o) { return o.localPosition(); },
       [](float t) { return Vec3(2 + 1.5f * std::tan(0.5f * t), 3, 0); }},
      {"tanmove: tangents on x and y about the start",
       [](Object& o) {
         // Unlike Movement, this one takes its centre from the object's own position, hence the 2
         // and 3 in the formula.
         auto* m = o.addComponent<tanmove>();
         m->Distance = {1, 2, 0};
         m->MovementFrequency = {0.5f, 0.25f, 0};
       },
       [](Object& o) { return o.localPosition(); },
       [](float t) { return Vec3(2 + std::tan(0.5f * t), 3 + 2 * std::tan(0.25f * t), 0); }},
      {"TrignometricMovement: a circle",
       [](Object& o) {
         auto* m = o.addComponent<TrignometricMovement>();
         m->Distance = {4, 4, 0};
         m->MovementFrequency = {1, 1, 0};
         // Puts x on the sine and y on the cosine, so equal distances and frequencies draw a
         // circle. At time 0 the formula gives its top, (2, 7).
         m->circular = true;
       },
       [](Object& o) { return o.localPosition(); },
       [](float t) { return Vec3(2 + 4 * std::sin(t), 3 + 4 * std::cos(t), 0); }},
      {"TrignometricRotation: rocks about 10 degrees",
       [](Object& o) {
         // Turned before the mover starts, so that 10 degrees becomes the middle of the swing. The
         // reading below is folded into -180 to 180, where 350 would read as -10.
         o.setLocalRotationZ(10);
         auto* m = o.addComponent<TrignometricRotation>();
         m->AngleLimit = {0, 0, 30};
         m->RotationFrequency = {0, 0, 1};
       },
       [](Object& o) { return Vec3(0, 0, std::remainder(o.localRotationZ(), 360.0f)); },
       [](float t) { return Vec3(0, 0, 10 + 30 * std::sin(t)); }},
      {"TrignometricScale: breathes about its scale",
       [](Object& o) {
         // Unequal scales on x and y show that each axis breathes about its own value; z has no
         // limit and stays at 1.
         o.setLocalScale({2, 1, 1});
         auto* m = o.addComponent<TrignometricScale>();
         m->ScaleLimit = {0.5f, 0.25f, 0};
         m->ScaleFrequency = {2, 2, 0};
       },
       [](Object& o) { return o.localScale(); },
       [](float t) { return Vec3(2 + 0.5f * std::sin(2 * t), 1 + 0.25f * std::sin(2 * t), 1); }},
  };
  for (const auto& c : cases) {
    startLevel();
    Object& o = piece();
    c.add(o);
    for (int frame = 0; frame < 50; ++frame) {
      engine.frame(kFrame);
      // Both are taken after the frame, so now() is the time the mover has just used.
      const Vec3 got = c.read(o), want = c.expected(now());
      for (int a = 0; a < 3; ++a) ASSERT_NEAR(got[a], want[a], 2e-3f) << c.name << " frame " << frame << " axis " << a;
    }
  }
}

TEST_F(RescueMoversTest, ASpinnerTurnsAtItsSpeed) {
  startLevel();
  Object& o = piece();
  o.addComponent<AutoMoveAndRotate>()->Speed = {0, 0, 90};
  // The measurement begins after this frame, which keeps the start out of the half second that
  // follows.
  engine.frame(kFrame);  // starts
  const float before = o.localRotationZ();
  run(0.5f);
  // Half a second at 90 degrees a second is 45. The remainder drops whole turns, so an angle that
  // wraps at 360 still compares as equal.
  EXPECT_NEAR(std::remainder(o.localRotationZ() - before - 45, 360.0f), 0, 0.01f);
}

// Each mover has something unusable in its settings. It must leave position, rotation and scale
// untouched and write one line, not one per frame.
TEST_F(RescueMoversTest, OneThatCannotMoveStaysPutAndSaysSoOnce) {
  const struct {
    const char* name;
    std::function<void(Object&)> add;
  } cases[] = {
      {"Movement with no frequency", [](Object& o) { o.addComponent<Movement>()->XMove = 3; }},
      {"tanmove with no distance", [](Object& o) { o.addComponent<tanmove>()->MovementFrequency = {1, 1, 1}; }},
      {"TrignometricMovement with a frequency that is not a number",
       [](Object& o) {
         auto* m = o.addComponent<TrignometricMovement>();
         m->Distance = {1, 1, 0};
         // Only x is not a number while y would work, yet the piece must not move on y either: one
         // bad axis stops the whole mover.
         m->MovementFrequency = {NAN, 1, 0};
       }},
      {"TrignometricRotation with nothing set", [](Object& o) { o.addComponent<TrignometricRotation>(); }},
      {"TrignometricScale with no limit", [](Object& o) { o.addComponent<TrignometricScale>()->ScaleFrequency = {1, 1, 1}; }},
      {"AutoMoveAndRotate with no speed", [](Object& o) { o.addComponent<AutoMoveAndRotate>(); }},
  };
  for (const auto& c : cases) {
    startLevel();
    Object& o = piece();
    // A turn other than zero, so that a mover which resets the rotation is caught as well as one
    // that turns.
    o.setLocalRotationZ(20);
    c.add(o);
    // Starts listening after the level and the mover are set up, so the single line counted below
    // has to come from the frames.
    LogCapture log;
    run(1.0f);
    EXPECT_EQ(o.localPosition(), Vec3(2, 3, 0)) << c.name;
    EXPECT_NEAR(o.localRotationZ(), 20, 1e-4f) << c.name;
    EXPECT_EQ(o.localScale(), Vec3(1)) << c.name;
    // Log lines end in a newline, so counting those counts the messages; contains() alone would
    // accept a repeated one.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << c.name << ": " << log.text();
    EXPECT_TRUE(log.contains("stays still")) << c.name;
  }
}

TEST_F(RescueMoversTest, ATangentThatRunsOffToInfinityHoldsItsPlaceAndSaysSoOnce) {
  startLevel();
  Object& o = piece();
  auto* m = o.addComponent<tanmove>();
  m->Distance = {1, 0, 0};
  // A quarter turn lands exactly on the fourth frame from here.
  m->MovementFrequency = {static_cast<float>(M_PI / 2 / (now() + 4 * kFrame)), 0, 0};
  LogCapture log;
  engine.frame(kFrame);
  engine.frame(kFrame);
  engine.frame(kFrame);
  // If the level clock reads 0 at the start, the third frame is at three quarters of a right
  // angle, 67.5 degrees. Its tangent is 2.41, which puts x at 4.41. A later start brings it closer
  // to the jump and further out.
  const float held = o.localPosition().x;
  EXPECT_GT(held, 2 + 2);  // well along towards the jump
  engine.frame(kFrame);
  // Compared exactly: the frame on the jump must keep the last good place and not move to a huge
  // value.
  EXPECT_EQ(o.localPosition().x, held);
  // The tangent jumps again on later turns, and those must neither break the position nor add to
  // the log.
  run(10.0f);  // more turns go by
  EXPECT_TRUE(std::isfinite(o.localPosition().x));
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
  EXPECT_TRUE(log.contains("tangent ran off to infinity"));
}

}  // namespace
}  // namespace rd::test
