/*
 * Checks the rules of the vehicles: how speed builds up, when air time counts, how a tipped
 * vehicle is righted, how the gun reloads, and how the stored vehicle and level are placed. The
 * rules that need no physics are called directly with chosen numbers, in place of simulating a
 * drive. Air time goes into the run manager, which must be playing and not finished for it to
 * count. The placers read their choice from the store when they are switched on, so their lists
 * are filled while the object is still inactive.
 */
#include "../crash_fixture.h"
#include "crash/run/i_game_manager.h"
#include "crash/vehicles/car_controller.h"
#include "crash/run/level_manager.h"
#include "crash/vehicles/car_control.h"
#include "crash/vehicles/panzer.h"
#include "crash/vehicles/player_controllers.h"
#include "crash/vehicles/transport_manager.h"
#include "platform/core/log.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

using crash::carController;
using crash::IGameManager;
using crash::Panzer;
using crash::TransportManager;

// The figures follow from one curSpeed that grows by the step before each wheel subtracts it. In
// frame one it becomes 10 for the front and 20 for the back; in frame two it becomes 30, so the
// front goes from -10 to -40, and the back finds the bound reached.
TEST(CrashGas, MotorSpeedsAccumulate) {
  struct Case {
    float step, bound;
    int frames;
    float front, back;
  } cases[] = {
      {10, 30, 1, -10, -20},   // one frame, both wheels: the back gets the larger step
      {10, 30, 2, -40, -20},   // the front steps to the bound; the back, at it, holds
      {10, 30, 3, -40, -20},   // once curSpeed reaches the bound both motors hold
      {10, 25, 2, -40, -20},   // the bound is checked before each step, so it can be passed
  };
  for (const Case& c : cases) {
    carController car;
    car.stepSpeed = c.step;
    for (int i = 0; i < c.frames; ++i) car.gas(c.bound, c.step);
    EXPECT_EQ(car.motorFront.motorSpeed, c.front) << c.frames << " frames to " << c.bound;
    EXPECT_EQ(car.motorBack.motorSpeed, c.back) << c.frames << " frames to " << c.bound;
  }
  carController rear;
  // Without front traction the first step falls to the back wheel, which gets -10 here instead of
  // the -20 it gets when the front goes first.
  rear.TractionFront = false;
  rear.gas(30, 10);
  EXPECT_EQ(rear.motorFront.motorSpeed, 0);
  EXPECT_EQ(rear.motorBack.motorSpeed, -10);
}

class AirTimeTest : public CrashTest {
protected:
  AirTimeTest() {
    manager = make("Manager")->addComponent<IGameManager>();
    car = make("Car")->addComponent<carController>();
    frame();
    manager->play = true;
  }
  // A jump of `seconds` in frames of 0.02 s, landing on both wheels at the end.
  void jump(float seconds) {
    // The added half rounds to the nearest frame count; a plain cast could lose a frame when the
    // division lands just below a whole number.
    for (int n = static_cast<int>(seconds / kStep + 0.5f); n > 0; --n) car->countAirTime(kStep, false, false, false);
    car->countAirTime(kStep, false, true, true);
  }
  IGameManager* manager = nullptr;
  carController* car = nullptr;
};

// The first landing arms the counter, and each landing starts the time afresh. The 1.5 s jump
// therefore adds 1.5 - 0.5 = 1.0; if the 0.4 s jump before it were carried over, the result would
// be near 1.4.
TEST_F(AirTimeTest, OnlyWhatIsBeyondHalfASecondCountsAndOnlyAfterTheFirstLanding) {
  jump(1.5f);
  EXPECT_EQ(manager->flyTime, 0.0f) << "placed in the air: nothing counts before the first landing";
  EXPECT_TRUE(car->touchGround);
  jump(0.4f);
  EXPECT_EQ(manager->flyTime, 0.0f);
  jump(1.5f);
  // 1.0 s to one frame: whether the frame that reaches 0.5 s counts is a matter of rounding
  const float counted = manager->flyTime;
  EXPECT_NEAR(counted, 1.0f, kStep + 1e-4f);
  manager->finish = true;
  jump(1.5f);
  EXPECT_EQ(manager->flyTime, counted) << "nothing counts after the finish";
}

// Coasting also applies while the gas is held, so from standstill the speed gains 15, but once
// rolling it gains just 5: 15 + 15 - 10 = 20. Braking from 30 loses both, 30 - 10 - 15 = 5, and
// reverse holds at -15.
TEST(CrashWheelDriver, SpeedRisesByFifteenAndCoastsDownByTen) {
  struct Case {
    float start;
    bool faster, slower;
    float after;
  } cases[] = {
      {0, true, false, 15}, {15, true, false, 20},  {1500, true, false, 1505}, {1495, true, false, 1500},
      {0, false, true, -15}, {-15, false, true, -15}, {30, false, false, 20},   {30, false, true, 5},
  };
  for (const Case& c : cases) {
    crash::PlayerControllers driver;
    driver.currentSpeed = c.start;
    driver.step(c.faster, c.slower);
    EXPECT_EQ(driver.currentSpeed, c.after) << c.start << (c.faster ? " gas" : "") << (c.slower ? " brake" : "");
  }
}

// The angle is first brought within half a turn: 350 counts as -10 and needs +10, 190 counts as
// -170 and needs 170, and 765 is two full turns plus 45.
TEST(CrashUpright, TurnsBackTheShortWay) {
  struct Case {
    float angle, turn;
  } cases[] = {{0, 0}, {30, -30}, {350, 10}, {190, 170}, {-90, 90}, {720 + 45, -45}};
  for (const Case& c : cases) EXPECT_NEAR(crash::CarControl::uprightTurn(c.angle), c.turn, 1e-3f) << c.angle;
}

TEST(CrashTankGun, ReloadsInOneSecondOfGameTime) {
  Panzer gun;
  float dt = 0.1f;
  int shots = 0;
  // The button pressed on every frame for 2.5 s: a shot at once, then one each second.
  for (int i = 0; i < 25; ++i) shots += gun.reload(dt, true) ? 1 : 0;
  EXPECT_EQ(shots, 3);
  Panzer slow;
  shots = 0;
  // The gun counts the time it is given, not frames: 25 * 0.03 = 0.75 s, too short for a second
  // shot.
  for (int i = 0; i < 25; ++i) shots += slow.reload(dt * 0.3f, true) ? 1 : 0;  // slow motion
  EXPECT_EQ(shots, 1);
}

TEST_F(CrashTest, PlacerTakesTheStoredVehicleAndFallsBackToTheFirst) {
  keys::kCurPlayer.write(7);
  LogCapture log;
  Object* o = engine.scene().createObject("Vehicles");
  o->setActive(false);
  auto* placer = o->addComponent<TransportManager>();
  placer->transport = {{"crash/vehicles/0_hatchback"}, {"crash/vehicles/1_pickup"}};
  o->setActive(true);
  ASSERT_NE(placer->curCar.get(), nullptr);
  EXPECT_EQ(placer->curCar->name(), "Hatchback");
  // The fallback is written back to the store, so menu and run agree on vehicle 0 afterwards;
  // AddCar() likewise stores the vehicle it switches to.
  EXPECT_EQ(placer->curPlayer, 0);
  EXPECT_EQ(keys::kCurPlayer.read(), 0);
  EXPECT_TRUE(log.contains("vehicle 7 is not among the 2 vehicles"));
  placer->AddCar(1);
  frame();
  EXPECT_EQ(placer->curCar->name(), "Pickup");
  EXPECT_EQ(keys::kCurPlayer.read(), 1);
}

// Unlike the vehicle placer, this one falls back for the current run and leaves the stored 4
// alone.
TEST_F(CrashTest, LevelPlacerPlaysTheFirstLevelForAnUnknownOneAndKeepsTheChoice) {
  keys::kCurLevel.write(4);
  LogCapture log;
  Object* o = engine.scene().createObject("Levels");
  o->setActive(false);
  auto* placer = o->addComponent<crash::LevelManager>();
  placer->levels = {{"crash/levels/level1"}};
  o->setActive(true);
  ASSERT_NE(placer->_level.get(), nullptr);
  EXPECT_EQ(placer->_level->name(), "Level1");
  EXPECT_EQ(keys::kCurLevel.read(), 4) << "the player's choice is not overwritten";
  EXPECT_TRUE(log.contains("level 4 is not in the list of 1"));
}

}  // namespace
}  // namespace rd::test
