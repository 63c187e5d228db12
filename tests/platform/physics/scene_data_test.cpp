// Physics in scene data: per-scene settings, components filled from their fields, copies of
// live objects, and bad settings that are reported without losing the rest.
#include <nlohmann/json.hpp>

#include "physics_fixture.h"
#include "platform/core/dump.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_data.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/register.h"

namespace rd::physics_test {
namespace {

// Fixture that loads scene text in the order the tests depend on: parse, attach the built roots to
// the live scene, then hand the settings to physics.
class SceneDataTest : public PhysicsTest {
protected:
  // The scene text names its components by type string, so the physics types must be in the global
  // registry before `load` runs.
  void SetUp() override { registerPhysicsTypes(Registry::global()); }
  void load(const std::string& text) {
    // Building only returns the roots and settings. Nothing is found by `scene().find` until the
    // roots are attached on the next line.
    SceneData::BuiltScene built = engine.data().buildSceneText(text, "physics.json");
    engine.scene().attachAll(built.roots);
    physics.sceneLoaded(engine, built.settings);
  }
};

// Wheel stands before Arm, whose hinge names it as its connected body. The car's outline is one
// path of five points with a notch at (0, 0.3), so it is concave. Ground and Car sit on the layer
// pair that the settings tell physics to ignore.
constexpr const char* kScene = R"({
  "settings": { "physics": { "gravity": [0, -2], "continuous": false, "ignoreLayerCollisions": [[9, 11]],
                             "rest": { "speed": 0.05, "spin": 6, "seconds": 2 } } },
  "objects": [
    { "name": "Ground", "layer": 11, "position": [0, -0.5],
      "components": [ { "type": "BoxCollider2D", "size": [40, 1], "friction": 0.8 } ] },
    { "name": "Car", "layer": 9, "position": [0, 3],
      "components": [ { "type": "RigidBody2D", "mass": 4, "gravityScale": 0.5, "velocity": [1, 0] },
                      { "type": "PolygonCollider2D", "paths": [[[-1, 0], [1, 0], [1, 1], [0, 0.3], [-1, 1]]] } ] },
    { "name": "Wheel", "position": [6, 3], "components": [ { "type": "RigidBody2D" } ] },
    { "name": "Arm", "position": [5, 3],
      "components": [ { "type": "RigidBody2D", "bodyType": "Kinematic" },
                      { "type": "HingeJoint2D", "connectedBody": "Wheel", "useLimits": true,
                        "limits": { "min": -10, "max": 20 }, "motor": { "motorSpeed": 45, "maxMotorTorque": 5 } } ] }
  ]
})";

TEST_F(SceneDataTest, SettingsAndComponentsComeFromTheScene) {
  load(kScene);
  EXPECT_EQ(physics.settings().gravity, Vec2(0.0f, -2.0f));
  EXPECT_FALSE(physics.settings().continuous);
  // The scene lists the pair once, as [9, 11], yet it must hold in both orders, and it must not
  // spread to 9 against itself.
  EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 11));
  EXPECT_TRUE(physics.getIgnoreLayerCollision(11, 9));
  EXPECT_FALSE(physics.getIgnoreLayerCollision(9, 9));
  EXPECT_FLOAT_EQ(physics.settings().rest.speed, 0.05f);
  EXPECT_FLOAT_EQ(physics.settings().rest.spin, 6.0f);
  EXPECT_FLOAT_EQ(physics.settings().rest.seconds, 2.0f);
  Object* car = engine.scene().find("Car");
  EXPECT_FLOAT_EQ(body(car).mass(), 4.0f);
  EXPECT_EQ(body(car).velocity(), Vec2(1.0f, 0.0f));
  auto* hinge = engine.scene().find("Arm")->getComponent<HingeJoint2D>();
  EXPECT_EQ(hinge->connectedBody(), &body(engine.scene().find("Wheel")));
  EXPECT_FLOAT_EQ(hinge->limits().max, 20.0f);
  EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 45.0f);
  // Layers 9 and 11 do not touch: the car falls through the ground (at half of 2 units/s^2).
  run(2.0f);
  // Gravity 2 times scale 0.5 is 1 unit/s^2. Over 2 s that is 0.5 * 1 * 4 = 2 units, so y goes
  // from 3 to about 1; the tolerance leaves room for stepped integration.
  EXPECT_NEAR(car->position().y, 3.0f - 0.5f * 1.0f * 4.0f, 0.05f);
  // The dump shows the fields and the live state.
  const nlohmann::json dump = dumpScene(engine);
  // The checks on the car sit inside a search loop, so without this flag a dump lacking "/Car"
  // would pass with nothing compared.
  bool seen = false;
  for (const auto& o : dump["objects"])
    if (o["path"] == "/Car") {
      seen = true;
      EXPECT_EQ(o["components"]["RigidBody2D"]["mass"], 4);
      EXPECT_TRUE(o["components"]["RigidBody2D"].contains("velocity"));
      EXPECT_EQ(o["components"]["PolygonCollider2D"]["paths"][0].size(), 5u);
    }
  EXPECT_TRUE(seen);
}

TEST_F(SceneDataTest, CopiesOfLiveObjectsKeepTheirPhysics) {
  load(kScene);
  Object* car = engine.scene().find("Car");
  // The copy is made from the running car rather than from the scene text, so mass, gravity scale
  // and outline have to be carried over from the live components.
  Object* copy = engine.instantiate(*car, {10.0f, 3.0f, 0.0f}, Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(body(copy).mass(), 4.0f);
  EXPECT_FLOAT_EQ(body(copy).gravityScale(), 0.5f);
  EXPECT_EQ(copy->getComponent<PolygonCollider2D>()->path(0).size(), 5u);
  // In the copy's own space this point is (0, 0.1), below the notch at 0.3 and so inside the
  // shape. No step is run first: the copied collider must answer queries at once.
  EXPECT_NE(physics.overlapPoint({10.0f, 3.1f}), nullptr);
}

TEST_F(SceneDataTest, BadPhysicsSettingsAreReportedAndTheRestApplies) {
  // The capture has to exist before `load`, which is when the complaints are written.
  LogCapture log;
  // Bad here are a gravity that is no vector, layer 40, an entry that is no pair, an unknown key
  // and a rest block with a negative speed and no seconds. `continuous` and the pair [2, 3] are
  // good and must survive.
  load(R"({ "settings": { "physics": { "gravity": "down", "continuous": false, "ignoreLayerCollisions": [[1, 40], [2, 3], 7],
                                        "wind": 3, "rest": { "speed": -1, "spin": 6 } } }, "objects": [] })");
  EXPECT_EQ(physics.settings().gravity, PhysicsSettings().gravity);
  EXPECT_FALSE(physics.settings().continuous);
  EXPECT_TRUE(physics.getIgnoreLayerCollision(2, 3));
  EXPECT_TRUE(log.contains("physics.gravity must be [x, y]"));
  EXPECT_TRUE(log.contains("layers are 0 to 31"));
  EXPECT_TRUE(log.contains("physics.ignoreLayerCollisions entry 7"));
  EXPECT_TRUE(log.contains("physics.wind is not a physics setting"));
  EXPECT_TRUE(log.contains("physics.rest must be"));
  // The rest block is refused as a whole: its usable spin of 6 does not switch the rule on.
  EXPECT_FALSE(physics.settings().rest.on());
  // The next scene starts from the defaults again.
  load(R"({ "objects": [] })");
  // This scene has no settings at all, so whatever the previous one changed, ignored layer pairs
  // included, must be reset instead of merged.
  EXPECT_TRUE(physics.settings().continuous);
  EXPECT_FALSE(physics.getIgnoreLayerCollision(2, 3));
}

}  // namespace
}  // namespace rd::physics_test
