// The car controller and the tap handle: the pad and the keys drive the wheel motors, the keys
// tilt the car, control leaves when another player is chosen, and a tap selects the vehicle.
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox/vehicles/car_select.h"
#include "vehicle_fixture.h"

namespace rd::test {
namespace {

using CarControllersTest = VehicleTest;

struct Axles {
  bool frontOn, backOn;
  float front, back;  // motor speeds, degrees per second
};

Axles axles(const carControllers& car) {
  return {car.frontwheel->useMotor(), car.backwheel->useMotor(), car.frontwheel->motor().motorSpeed,
          car.backwheel->motor().motorSpeed};
}

TEST_F(CarControllersTest, ThePadRunsTheDrivenAxlesAndLettingGoLetsThemRoll) {
  Object* car = vehicle("Car", {0, 0, 0});
  auto* drive = car->addComponent<carControllers>();
  frame();
  ASSERT_EQ(drive->wheelJoint2Ds.size(), 2u);
  EXPECT_EQ(drive->frontwheel, drive->wheelJoint2Ds[0]);
  EXPECT_EQ(drive->backwheel, drive->wheelJoint2Ds[1]);
  EXPECT_EQ(drive->Arrow.get(), car->child(0));
  EXPECT_FALSE(car->child(0)->activeSelf());

  struct Case {
    std::function<void()> press;
    bool tractionFront;
    Axles expected;
  };
  const Case cases[] = {
      {[&] { drive->Right(); }, true, {true, true, -1000, -1000}},  // forwards
      {[&] { drive->Left(); }, true, {true, true, 800, 800}},       // backwards
      {[&] { drive->ButtonExit(); }, true, {false, false, 800, 800}},  // rolls, the last motor kept
      {[&] { drive->Right(); }, false, {false, true, 800, -1000}},  // back wheel drive only
  };
  for (const Case& c : cases) {
    drive->TractionFront = c.tractionFront;
    c.press();
    frame();
    Axles a = axles(*drive);
    EXPECT_EQ(a.frontOn, c.expected.frontOn);
    EXPECT_EQ(a.backOn, c.expected.backOn);
    EXPECT_EQ(a.front, c.expected.front);
    EXPECT_EQ(a.back, c.expected.back);
  }
  EXPECT_EQ(drive->motorBack.maxMotorTorque, 10000);
  EXPECT_EQ(drive->motorBack.motorSpeed, -1000);
}

TEST_F(CarControllersTest, TheKeysDriveAndTiltTheCar) {
  Object* car = vehicle("Car", {0, 0, 0});
  auto* drive = car->addComponent<carControllers>();
  frame();
  key("Down", true);
  frame();
  EXPECT_TRUE(drive->backwheel->useMotor());
  EXPECT_EQ(drive->backwheel->motor().motorSpeed, 800);
  key("Down", false);
  key("Right", true);
  frame();
  EXPECT_FALSE(drive->backwheel->useMotor());
  frame();
  // Right on the keyboard is a clockwise torque: the car noses down to the right.
  EXPECT_LT(chassis(car).angularVelocity(), 0);
  key("Right", false);
}

TEST_F(CarControllersTest, AnotherPlayerTakesControlAwayAndHidesTheArrow) {
  Object* car = vehicle("Car", {0, 0, 0});
  auto* drive = car->addComponent<carControllers>();
  frame();
  car->child(0)->setActive(true);
  drive->Right();
  frame();
  manager->ChangePlayerEvent();
  EXPECT_FALSE(drive->enabled());
  EXPECT_FALSE(car->child(0)->activeSelf());
  EXPECT_FALSE(drive->frontwheel->useMotor()) << "left alone, the car rolls freely";
  EXPECT_FALSE(drive->backwheel->useMotor());
  engine.scene().destroy(car);
  frame();
  manager->ChangePlayerEvent();  // a destroyed controller is no longer called
  EXPECT_EQ(manager->ChangePlayer.listenerCount(), 0u);
}

TEST_F(CarControllersTest, ANewVehicleAnswersTheKeysForTwoSecondsThenWaitsForATap) {
  Object* car = vehicle("Car", {0, 0, 0});
  Object* other = vehicle("Other", {0, 4, 0});
  auto* select = car->addComponent<CarSelect>();
  frame();
  carControllers* drive = select->movement.get();
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(car->getComponent<carControllers>(), drive);
  run(1.9f);
  EXPECT_TRUE(drive->enabled());
  run(0.2f);
  EXPECT_FALSE(drive->enabled());

  press(pixelOf({0, 3.8f, 0}));  // on the other vehicle
  lift(pixelOf({0, 3.8f, 0}));
  EXPECT_FALSE(drive->enabled());
  EXPECT_EQ(manager->MainPlayer, nullptr);
  (void)other;

  press(pixelOf({0.5f, 0.2f, 0}));  // on this one's body
  lift(pixelOf({0.5f, 0.2f, 0}));
  EXPECT_EQ(manager->MainPlayer.get(), car);
  EXPECT_TRUE(drive->enabled());
  EXPECT_TRUE(car->child(0)->activeSelf());
}

TEST_F(CarControllersTest, AVehicleChosenInItsFirstTwoSecondsKeepsItsControls) {
  Object* car = vehicle("Car", {0, 0, 0});
  auto* select = car->addComponent<CarSelect>();
  frame();
  press(pixelOf({0.5f, 0.2f, 0}));
  lift(pixelOf({0.5f, 0.2f, 0}));
  run(2.5f);
  EXPECT_EQ(manager->MainPlayer.get(), car);
  EXPECT_TRUE(select->movement->enabled());
}

}  // namespace
}  // namespace rd::test
