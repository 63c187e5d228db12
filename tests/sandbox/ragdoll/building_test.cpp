// A building piece loses the damage of whatever hurtful thing hits it and breaks into fragments
// once its health is below zero; the house of the item catalogue breaks piece by piece, each
// fragment showing its part of the piece's picture.
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/fracture.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "ragdoll_fixture.h"
#include "sandbox/ragdoll/bulding_damage.h"
#include "game/damage.h"

namespace rd::test {
namespace {

// Throws bodies at breakable pieces and checks what is left, with gravity off so that they fly
// level. The wall's impact reporter passes a hit on to GetDamge, which takes the damage from the
// health until the piece breaks into fragments. The wall is kinematic, so it is not knocked away
// and hit() can be repeated against it in the same place. health() reads the component from the
// wall itself, so it is for use only while standing() holds.
class BuildingTest : public RagdollTest {
protected:
  // A wall piece whose impact reporter calls GetDamge, and a hammer with a damage marker.
  void SetUp() override {
    noGravity();
    build(R"({"objects":[
      {"name":"Wall","components":[{"type":"RigidBody2D","bodyType":"Kinematic"},{"type":"BoxCollider2D","size":[1,2]},
        {"type":"ImpactReporter2D","onImpact":[{"target":"Wall","type":"BuldingDamage","method":"GetDamge"}]},
        {"type":"Fracturer2D","pieces":4,"seed":7},{"type":"BuldingDamage"}]},
      {"name":"Hammer","position":[-3,0],"components":[{"type":"RigidBody2D"},{"type":"CircleCollider2D","radius":0.3},
        {"type":"Damage","DamgeValue":50}]},
      {"name":"Pebble","position":[3,0],"components":[{"type":"RigidBody2D"},{"type":"CircleCollider2D","radius":0.3}]}]})");
    frames(1);
  }
  // Throws `what` at the wall and brings it back to where it started.
  void hit(const std::string& what, int damage = 50) {
    Object& thrower = at("/" + what);
    if (auto* marker = thrower.getComponent<Damage>()) marker->DamgeValue = damage;
    const Vec3 from = thrower.position();
    auto* body = thrower.getComponent<RigidBody2D>();
    // Toward x = 0 from either side: the gap of 3 - 0.5 - 0.3 = 2.2 units is crossed in 0.22 s,
    // well within the half second.
    body->setVelocity({from.x < 0 ? 10.0f : -10.0f, 0});
    run(0.5f);
    // Moved clear and stopped for two frames so that the contact ends and the next throw counts as
    // a new hit.
    thrower.setPosition(from);
    body->setVelocity({0, 0});
    frames(2);
  }
  bool standing() { return engine.scene().find("/Wall") != nullptr; }
  float health() { return component<BuldingDamage>("/Wall").Health; }
};

// From 100 points two hits of 50 leave exactly 0, which is not yet below zero; 1 more point makes
// it -1 and breaks it.
TEST_F(BuildingTest, ItTakesExactlyItsHealthAndBreaksOnTheNextDamagingHit) {
  hit("Hammer");
  hit("Hammer");
  EXPECT_EQ(health(), 0.0f);
  EXPECT_TRUE(standing());
  hit("Hammer", 1);
  EXPECT_FALSE(standing());
  int fragments = 0;
  // The scene is built with box and circle colliders only, so a polygon collider marks a fragment.
  engine.scene().forEachObject([&](Object& o) { fragments += o.getComponent<PolygonCollider2D>() != nullptr; });
  EXPECT_GE(fragments, 2);
}

TEST_F(BuildingTest, ThingsThatDoNotHurtLeaveItWhole) {
  for (int i = 0; i < 3; ++i) hit("Pebble");
  EXPECT_EQ(health(), 100.0f);
  EXPECT_TRUE(standing());
}

using BuildingHouseTest = GameAssetsTest;

TEST_F(BuildingHouseTest, AHammerBreaksTheDoorIntoPiecesOfItsPicture) {
  noGravity();
  build(R"({"objects":[{"template":"sandbox/building","name":"House"},
    {"name":"Hammer","position":[-6,1.5],"components":[{"type":"RigidBody2D"},{"type":"CircleCollider2D","radius":0.3},
      {"type":"Damage","DamgeValue":150}]}]})");
  frames(1);
  component<RigidBody2D>("/Hammer").setVelocity({10, 0});
  run(0.5f);

  ASSERT_EQ(engine.scene().find("/House/Door"), nullptr) << "one hit of 150 takes the door below zero";
  EXPECT_NE(engine.scene().find("/House/Window"), nullptr);
  int fragments = 0;
  float area = 0;
  engine.scene().forEachObject([&](Object& o) {
    if (o.name().rfind("Door fragment", 0) != 0) return;
    ++fragments;
    auto* look = o.getComponent<MeshRenderer>();
    // A failed ASSERT here leaves only this call of the lambda, and the walk goes on with the next
    // object.
    ASSERT_NE(look, nullptr) << o.path();
    ASSERT_TRUE(look->texture);
    EXPECT_EQ(look->texture->name(), "sprites/props/building_door.svg");
    EXPECT_EQ(look->sortingOrder, 1);
    const Mesh& mesh = o.getComponent<MeshFilter>()->mesh;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const Vec2 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                 c = mesh.vertices[mesh.triangles[i + 2]];
      // Half the cross product of two sides is the triangle's area: (0,0), (1,0), (0,1) gives 0.5.
      // The absolute value makes the winding order irrelevant, and mesh coordinates are the
      // object's own, so it does not matter how far a fragment has flown.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
  });
  EXPECT_GE(fragments, 2);
  EXPECT_NEAR(area, 1.5f * 1.5f, 0.01f) << "together the fragments cover the whole door";
}

}  // namespace
}  // namespace rd::test
