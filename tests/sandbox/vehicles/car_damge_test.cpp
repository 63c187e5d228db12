// Vehicle damage: the health steps and the parts they shed, the blast, and contacts between vehicles.
#include <functional>

#include "platform/physics/polygon_collider.h"
#include "game/damage.h"
#include "sandbox/vehicles/car_damge.h"
#include "vehicle_fixture.h"

namespace rd::test {
namespace {

using CarDamgeTest = VehicleTest;

// One row is one call of Damage on a fresh body with 12 parts. The part that leaves in the blast
// is not counted in shed.
struct Hit {
  int health;     // before the hit
  int damage;
  int left;       // health after
  int shed;       // parts that came off
  bool blownUp;
};

// What is shed depends on the health left after the hit: one part at 80 or below, a second below
// 60, a third below 40, and the blast below 20. The steps are tested again on each hit, so going
// from 60 to 59 sheds two parts although 80 was passed long before.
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
  // Placed far above the cars so that it never touches them. Its marker just carries the damage
  // value into the direct calls.
  Object* hitter = make("Saw", {0, 50, 0});
  auto* marker = hitter->addComponent<Damage>();
  for (const Hit& h : hits) {
    Object* car = vehicle("Car", {0, 0, 0}, 12);
    // Child 1 of the vehicle is its body, and the body's own children are the parts that can come
    // off.
    auto* damage = car->child(1)->addComponent<CarDamge>();
    frame();
    damage->Health = h.health;
    marker->DamgeValue = h.damage;
    // The car is one frame old here and the hit still counts: the grace after spawning holds back
    // contacts, not a direct call.
    damage->Damage(*marker);
    EXPECT_EQ(damage->Health, h.left) << h.health << " - " << h.damage;
    // Children missing from the 12, less the one the blast takes. For 20 - 1 = 19, three are shed
    // and one leaves with the blast, so 8 remain and 12 - 8 - 1 = 3.
    EXPECT_EQ(12 - car->child(1)->childCount() - (h.blownUp ? 1 : 0), h.shed) << h.health << " - " << h.damage;
    EXPECT_EQ(!car->activeSelf(), h.blownUp) << h.health << " - " << h.damage;
    engine.scene().destroy(car);
    frame();
  }
}

// 100 - 90 = 10 is below every step, so the number of children alone decides. With two, nothing is
// shed but child 1 can leave in the blast. With one there is no child 1, and the vehicle stays in
// play at 10 health.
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

// The test adds nothing but CarDamge, and after a frame the body carries the tag and the marker
// that make it hurt others. At 40 a contact, health runs 100, 60, 20, -20.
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
  // The car was not spawned by the manager, so it is listed by hand to show that the blast takes
  // it off the list.
  manager->SpawnedItems.push_back(car);
  auto* damage = car->child(1)->addComponent<CarDamge>();
  int raised = 0;
  frame();
  manager->ChangePlayer.addListener([&] { ++raised; });
  // Fetched before the hits, since after the blast it is no longer a child of the body.
  Object* wreck = car->child(1)->child(1);
  Object* hitter = make("Saw", {0, 50, 0});
  auto* marker = hitter->addComponent<Damage>();
  marker->DamgeValue = 40;
  // The first hit leaves 60 and sheds one of the four parts. The second leaves 20 and would shed
  // three, but stops with two parts on the body, which the blast needs. The third brings -20 and
  // the blast.
  for (int i = 0; i < 3; ++i) damage->Damage(*marker);
  EXPECT_FALSE(car->activeSelf());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(manager->SpawnedItems.empty());
  ASSERT_EQ(wreck->parent(), nullptr);
  EXPECT_TRUE(wreck->activeInHierarchy());
  EXPECT_NE(wreck->getComponent<RigidBody2D>(), nullptr);
  EXPECT_NE(wreck->getComponent<PolygonCollider2D>(), nullptr);
  int loose = 0;
  // Looks at root objects alone, so parts still attached to the body are not counted. The rfind
  // call at position 0 is a test for the prefix.
  for (Object* root : engine.scene().roots())
    if (root->name().rfind("Part ", 0) == 0 && root->getComponent<RigidBody2D>()) ++loose;
  EXPECT_EQ(loose, 3) << "child 1 and the two parts of the first two hits";
}

TEST_F(CarDamgeTest, TwoVehiclesDrivenTogetherEachTakeFortyPerContact) {
  Object* left = vehicle("Left", {-3, 0, 0});
  Object* right = vehicle("Right", {3, 0, 0});
  auto* a = left->child(1)->addComponent<CarDamge>();
  auto* b = right->child(1)->addComponent<CarDamge>();
  // Contacts do not count until the vehicles are this old; without the wait the collision would
  // cost nothing.
  run(CarDamge::kSpawnGraceSeconds);
  chassis(left).setVelocity({5, 0});
  chassis(right).setVelocity({-5, 0});
  // Stops in the frame where the left car's health first changes, before a second contact can blur
  // the result. The limit of 100 frames ends the loop if they never meet. Both cars must have paid
  // by that same frame.
  for (int i = 0; i < 100 && a->Health == 100; ++i) frame();
  EXPECT_EQ(a->Health, 60);
  EXPECT_EQ(b->Health, 60);
}

}  // namespace
}  // namespace rd::test

namespace rd::test {
namespace {

// One young vehicle is enough to void a contact for both sides. In the first case the lower car is
// 2 seconds old and could be hurt, yet the newcomer inside it deals nothing.
TEST_F(CarDamgeTest, AVehicleUnderASecondOldNeitherTakesNorDealsDamage) {
  // A new car dropped onto one that has stood for a while, and two new cars dropped together.
  struct Case {
    float olderFor;  // seconds the lower car stood before the upper one appeared
    int lower, upper;
  };
  for (Case c : {Case{2, 100, 100}, Case{0, 100, 100}}) {
    Object* lower = vehicle("Lower", {0, 0, 0});
    auto* a = lower->child(1)->addComponent<CarDamge>();
    run(c.olderFor);
    Object* upper = vehicle("Upper", {0.5f, 0.6f, 0});  // spawned into it
    auto* b = upper->child(1)->addComponent<CarDamge>();
    // Shorter than the grace, so the upper car is still young when the healths are read.
    run(0.8f);
    EXPECT_EQ(a->Health, c.lower) << c.olderFor;
    EXPECT_EQ(b->Health, c.upper) << c.olderFor;
    engine.scene().destroy(lower);
    engine.scene().destroy(upper);
    frame();
  }
}

}  // namespace
}  // namespace rd::test

#include "platform/render/bar_renderer.h"
#include "sandbox/ragdoll/health.h"

namespace rd::test {
namespace {

// The catalogue's vehicles carry Health on the body next to CarDamge: the hits are counted there
// (with its bar), the contacts and the spawn grace stay the vehicle's, and so does the blow-up.
TEST_F(CarDamgeTest, ABodyWithHealthCountsItsHitsThereKeepsTheGraceAndBlowsUpAsAVehicle) {
  // Two vehicles meet twice, first while young and then after the grace, and afterwards the left
  // one is blown up through Health instead of CarDamge.
  Object* left = vehicle("Left", {-3, 0, 0});
  Object* right = vehicle("Right", {3, 0, 0});
  // The left car alone is listed, because it is the one whose blast must empty the list.
  manager->SpawnedItems.push_back(left);
  // Index 0 is the left vehicle and 1 the right in both arrays, so one index picks the two
  // components of the same body.
  CarDamge* carDamage[] = {left->child(1)->addComponent<CarDamge>(), right->child(1)->addComponent<CarDamge>()};
  ::rd::Health* health[] = {left->child(1)->addComponent<::rd::Health>(), right->child(1)->addComponent<::rd::Health>()};
  frame();
  chassis(left).setVelocity({5, 0});
  chassis(right).setVelocity({-5, 0});
  run(0.5f);  // they meet while fresh
  EXPECT_EQ(health[0]->HealthPoin, 100) << "a vehicle under a second old takes nothing";
  run(CarDamge::kSpawnGraceSeconds);
  // The speeds are set again to drive the cars together a second time, now that both are old
  // enough for the contact to count.
  chassis(left).setVelocity({5, 0});
  chassis(right).setVelocity({-5, 0});
  for (int i = 0; i < 100 && health[0]->HealthPoin == 100; ++i) frame();
  // 100 - 40 = 60 is at or below 80 but not below 60, so one part comes off, and the bar stands at
  // 60 / 100 = 0.6.
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(health[side]->HealthPoin, 60) << "one contact, forty points";
    EXPECT_EQ(carDamage[side]->Health, 60) << "counted once, in Health, and read the same on the vehicle";
    EXPECT_EQ(health[side]->object().childCount(), 5) << "80 and below: one part off";
    ASSERT_NE(health[side]->Bar.get(), nullptr);
    EXPECT_FLOAT_EQ(health[side]->Bar->fill(), 0.6f);
  }
  // Added after the collision, so it counts just what the two hits below raise.
  int raised = 0;
  manager->ChangePlayer.addListener([&] { ++raised; });
  Object* wreck = left->child(1)->child(1);
  auto* marker = make("Saw", {0, 50, 0})->addComponent<Damage>();
  // 60 - 45 = 15 is below 20, so the first of the two calls already blows the vehicle up. The
  // second finds it gone and must not raise the event again.
  marker->DamgeValue = 45;
  health[0]->Damage(*marker);
  health[0]->Damage(*marker);  // a second contact of the same step
  EXPECT_FALSE(left->activeSelf()) << "the whole vehicle goes";
  EXPECT_EQ(wreck->parent(), nullptr) << "child 1 is left behind";
  EXPECT_EQ(raised, 1) << "blown up once";
  EXPECT_TRUE(manager->SpawnedItems.empty());
}

}  // namespace
}  // namespace rd::test
