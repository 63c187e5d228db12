// Vehicle damage: the health steps and the parts they shed, the blast, and contacts between vehicles.
#include <functional>

#include "platform/physics/polygon_collider.h"
#include "game/damage.h"
#include "sandbox/vehicles/car_damge.h"
#include "vehicle_fixture.h"

namespace rd::test {
namespace {

using CarDamgeTest = VehicleTest;

struct Hit {
  int health;     // before the hit
  int damage;
  int left;       // health after
  int shed;       // parts that came off
  bool blownUp;
};

TEST_F(CarDamgeTest, HealthFallsInStepsAndEachStepShedsAPart) {
  const Hit hits[] = {
      {100, 40, 60, 1, false},  // the three hits of another vehicle
      {60, 40, 20, 3, false},
      {20, 40, -20, 3, true},
      {85, 10, 75, 1, false},
      {100, 10, 90, 0, false},
      {81, 1, 80, 1, false},   // 80 and below sheds
      {61, 1, 60, 1, false},   // 60 is not below 60
      {60, 1, 59, 2, false},
      {40, 1, 39, 3, false},
      {21, 1, 20, 3, false},   // 20 is not below 20
      {20, 1, 19, 3, true},
      {100, 0, 100, 0, false},
  };
  Object* hitter = make("Saw", {0, 50, 0});
  auto* marker = hitter->addComponent<Damage>();
  for (const Hit& h : hits) {
    Object* car = vehicle("Car", {0, 0, 0}, 12);
    auto* damage = car->child(1)->addComponent<CarDamge>();
    frame();
    damage->Health = h.health;
    marker->DamgeValue = h.damage;
    damage->Damage(*marker);
    EXPECT_EQ(damage->Health, h.left) << h.health << " - " << h.damage;
    EXPECT_EQ(12 - car->child(1)->childCount() - (h.blownUp ? 1 : 0), h.shed) << h.health << " - " << h.damage;
    EXPECT_EQ(!car->activeSelf(), h.blownUp) << h.health << " - " << h.damage;
    engine.scene().destroy(car);
    frame();
  }
}

TEST_F(CarDamgeTest, ABodyWithFewChildrenShedsNothingAndNeedsTwoToBlowUp) {
  Object* hitter = make("Saw", {0, 50, 0});
  auto* marker = hitter->addComponent<Damage>();
  marker->DamgeValue = 90;
  Object* two = vehicle("Two", {0, 0, 0}, 2);
  Object* one = vehicle("One", {0, 5, 0}, 1);
  frame();
  auto* twoDamage = two->child(1)->addComponent<CarDamge>();
  auto* oneDamage = one->child(1)->addComponent<CarDamge>();
  frame();
  twoDamage->Damage(*marker);
  oneDamage->Damage(*marker);
  EXPECT_FALSE(two->activeSelf());
  EXPECT_EQ(two->child(1)->childCount(), 1) << "child 1 left with the blast";
  EXPECT_TRUE(one->activeSelf());
  EXPECT_EQ(one->child(1)->childCount(), 1);
  EXPECT_EQ(oneDamage->Health, 10);
}

TEST_F(CarDamgeTest, TheBodyIsAnEnemyThatDealsFortyAPart) {
  Object* car = vehicle("Car", {0, 0, 0});
  car->child(1)->addComponent<CarDamge>();
  frame();
  Object* body = car->child(1);
  EXPECT_EQ(body->tag(), "Enemy");
  ASSERT_NE(body->getComponent<Damage>(), nullptr);
  EXPECT_EQ(body->getComponent<Damage>()->DamgeValue, 40);
}

TEST_F(CarDamgeTest, ABlastLeavesChildOneAndTheShedPartsAsLooseBodiesAndReleasesTheControls) {
  Object* car = vehicle("Car", {0, 0, 0}, 4);
  manager->SpawnedItems.push_back(car);
  auto* damage = car->child(1)->addComponent<CarDamge>();
  int raised = 0;
  frame();
  manager->ChangePlayer.addListener([&] { ++raised; });
  Object* wreck = car->child(1)->child(1);
  Object* hitter = make("Saw", {0, 50, 0});
  auto* marker = hitter->addComponent<Damage>();
  marker->DamgeValue = 40;
  for (int i = 0; i < 3; ++i) damage->Damage(*marker);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(manager->SpawnedItems.empty());
  ASSERT_EQ(wreck->parent(), nullptr);
  EXPECT_TRUE(wreck->activeInHierarchy());
  EXPECT_NE(wreck->getComponent<RigidBody2D>(), nullptr);
  EXPECT_NE(wreck->getComponent<PolygonCollider2D>(), nullptr);
  int loose = 0;
  for (Object* root : engine.scene().roots())
    if (root->name().rfind("Part ", 0) == 0 && root->getComponent<RigidBody2D>()) ++loose;
  EXPECT_EQ(loose, 3) << "child 1 and the two parts of the first two hits";
}

TEST_F(CarDamgeTest, TwoVehiclesDrivenTogetherEachTakeFortyPerContact) {
  Object* left = vehicle("Left", {-3, 0, 0});
  Object* right = vehicle("Right", {3, 0, 0});
  auto* a = left->child(1)->addComponent<CarDamge>();
  auto* b = right->child(1)->addComponent<CarDamge>();
  frame();
  chassis(left).setVelocity({5, 0});
  chassis(right).setVelocity({-5, 0});
  for (int i = 0; i < 100 && a->Health == 100; ++i) frame();
  EXPECT_EQ(a->Health, 60);
  EXPECT_EQ(b->Health, 60);
}

}  // namespace
}  // namespace rd::test
