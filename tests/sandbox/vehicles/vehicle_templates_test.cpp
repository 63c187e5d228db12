// The sandbox's vehicle templates on a real map: built as the damage and the controller expect,
// they drive over the meadow's ramps on the pad, and two of them rammed together three times fall
// apart and blow up.
#include <cmath>

#include "../interaction/play_fixture.h"
#include "platform/core/scene_data.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/wheel_joint.h"
#include "sandbox/manger.h"
#include "sandbox/vehicles/car_controllers.h"
#include "sandbox/vehicles/car_damge.h"
#include "sandbox/vehicles/up.h"

namespace rd::test {
namespace {

// The catalogue's vehicles and the shop's bigger copies of them.
const char* const kVehicles[] = {"sandbox/vehicles/car1", "sandbox/vehicles/car2", "sandbox/vehicles/tank",
                                 "sandbox/shop/monster_truck", "sandbox/shop/desert_tank"};

class VehicleTemplateTest : public PlayTest {
protected:
  VehicleTemplateTest() { physics.setGravity({0, -20}); }  // the sandbox's gravity

  // A single ramp of the ground pieces' slope (22 degrees), rising to the right from x = 49 to 55
  // and dropping back to the floor.
  static constexpr const char* kRamp = R"(
      { "name": "Floor", "components": [ { "type": "BoxCollider2D", "size": [300, 10], "offset": [0, -5], "friction": 0.8 } ] },
      { "name": "Ramp", "position": [52, 0], "components": [ { "type": "PolygonCollider2D", "friction": 0.8,
          "paths": [ [ [-3, 0], [3, 0], [3, 2.4], [-3, 0.1] ] ] } ] })";

  // The manager with its effects, the ground (the meadow unless `ground` is given), and the
  // vehicles, each a template at an x.
  void build(const std::vector<std::pair<std::string, float>>& vehicles, const std::string& ground = {}) {
    std::string text = R"({ "objects": [
      { "name": "Manager", "components": [ { "type": "Manger", "Sparks": "sandbox/effects/sparks",
                                             "BlastFX": "sandbox/effects/blast" } ] },
      )" + (ground.empty() ? R"({ "template": "sandbox/maps/meadow", "name": "Map" })" : ground);
    for (size_t i = 0; i < vehicles.size(); ++i)
      text += R"(, { "template": ")" + vehicles[i].first + R"(", "name": "V)" + std::to_string(i) +
              R"(", "position": [)" + std::to_string(vehicles[i].second) + ", 2, 10] }";
    text += "] }";
    engine.scene().attachAll(engine.data().buildSceneText(text, "vehicles.json").roots);
    frame();
    frame();  // the controllers that the tap handles added start now
  }
  // A tap on the vehicle's body, with the camera over it.
  void select(int i) {
    Vec3 at = vehicle(i).child(1)->position();
    camera->object().setPosition({at.x, at.y, -10});
    press(pixelOf(at));
    lift(pixelOf(at));
    ASSERT_EQ(Manger::intence->MainPlayer.get(), &vehicle(i));
  }
  Object& vehicle(int i) { return *engine.scene().find("/V" + std::to_string(i)); }
  carControllers& drive(int i) { return *vehicle(i).getComponent<carControllers>(); }
  CarDamge& damage(int i) { return *vehicle(i).child(1)->getComponent<CarDamge>(); }
  static float tilt(const Object& o) {
    float z = o.rotationZ();
    return std::fabs(z > 180 ? z - 360 : z);
  }
};

TEST_F(VehicleTemplateTest, EachVehicleIsBuiltTheWayItsControllerAndDamageExpect) {
  for (const char* name : kVehicles) {
    build({{name, 0}});
    Object& v = vehicle(0);
    EXPECT_EQ(v.child(0)->name(), "Arrow") << name;
    EXPECT_FALSE(v.child(0)->activeSelf()) << name << ": the arrow waits for a tap";
    ASSERT_EQ(v.child(1)->name(), "Body") << name;
    EXPECT_EQ(v.child(1)->tag(), "Enemy") << name;
    EXPECT_GE(v.child(1)->childCount(), 4) << name << ": two to keep and parts to shed";
    ASSERT_NE(v.getComponent<carControllers>(), nullptr) << name << ": added by the tap handle";
    EXPECT_GE(drive(0).wheelJoint2Ds.size(), 2u) << name;
    for (Object* part : v.children())
      if (auto* up = part->getComponent<Items::Up>()) {
        EXPECT_EQ(part->tag(), "Vechicle") << name;
        EXPECT_TRUE(up->_joint && up->_joint->isJoined()) << name << "/" << part->name();
      }
    // On its wheels after a second, and still there: the suspension holds the body up.
    run(1.0f);
    EXPECT_LT(tilt(v), 5) << name;
    EXPECT_GT(v.child(1)->position().y, 0.5f) << name;
    engine.scene().destroy(&v);
    frame();
  }
}

TEST_F(VehicleTemplateTest, ThePadDrivesTheCarsOverTheMeadowsJumpAndTheTankUpARamp) {
  // The meadow's jump rises from x = 49 to 55 and falls from 57 to 63: the cars clear it. The tank
  // is slower and would hang its belly across that gap; it climbs a single ramp to the top.
  struct Case {
    const char* name;
    bool ramp;
    float reach;  // x the vehicle must pass
  };
  const Case cases[] = {{"sandbox/vehicles/car1", false, 75},
                        {"sandbox/vehicles/car2", false, 75},
                        {"sandbox/vehicles/tank", true, 50}};
  for (const Case& c : cases) {
    build({{c.name, 30}}, c.ramp ? kRamp : "");
    run(0.5f);  // settle on the ground
    select(0);
    drive(0).Right();
    float worstTilt = 0;
    for (int i = 0; i < 350 && vehicle(0).position().x < c.reach; ++i) {
      frame();
      worstTilt = std::max(worstTilt, tilt(vehicle(0)));
    }
    EXPECT_GT(vehicle(0).position().x, c.reach) << c.name;
    EXPECT_LT(worstTilt, 60) << c.name << " nearly rolled over";
    drive(0).ButtonExit();
    engine.scene().destroy(&vehicle(0));
    frame();
  }
}

TEST_F(VehicleTemplateTest, TwoCarsRammedTogetherThreeTimesShedPartsAndBlowUp) {
  build({{"sandbox/vehicles/car1", -20}, {"sandbox/vehicles/car2", 0}});
  run(0.5f);
  select(0);
  const int bodyParts = vehicle(0).child(1)->childCount();
  std::vector<int> health;
  for (int ram = 0; ram < 3 && vehicle(0).activeSelf(); ++ram) {
    drive(0).Right();
    int before = damage(0).Health;
    for (int i = 0; i < 300 && damage(0).Health == before; ++i) frame();
    health.push_back(damage(0).Health);
    if (ram == 0) {
      EXPECT_EQ(vehicle(0).child(1)->childCount(), bodyParts - 1);
    }
    drive(0).Left();  // back off for the next run-up
    run(1.0f);
  }
  EXPECT_EQ(health, (std::vector<int>{60, 20, -20}));
  EXPECT_FALSE(vehicle(0).activeSelf());
  EXPECT_FALSE(vehicle(1).activeSelf()) << "the other car took the same three hits";
}

}  // namespace
}  // namespace rd::test
