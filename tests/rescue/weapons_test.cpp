#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "rescue/weapons/arrow_script.h"
#include "rescue/weapons/knife.h"
#include "rescue_fixture.h"

namespace rd::test {
namespace {

using rescue::ArrowScript;
using rescue::KNIFE;

// What a contact left behind.
struct Outcome {
  bool weaponGone = false;    // the knife or arrow was removed, at once or 2 s later
  bool bodyRemoved = false;   // it gave up its rigid body
  bool stuckInTarget = false; // it became a child of what it touched
  bool targetGone = false;
  bool ropeGone = false;      // the touched segment's parent, the whole rope
  bool enemyDead = false;
  bool gameOver = false;
  bool partCut = false;       // the struck part's hinge let go
};

class WeaponsTest : public RescueTest {
protected:
  // A target named `name` in the level: a rope segment hangs under a rope, a body part ("Char...")
  // is the head of enemy 1's ragdoll.
  Object& target(const std::string& name) {
    if (name.find("Char") != std::string::npos) {
      Object& head = at("Enemy1/Ragdoll/CharHead");
      head.setName(name);
      return head;
    }
    Object* parent = name.find("rope") != std::string::npos ? engine.scene().createObject("Rope") : nullptr;
    Object* o = engine.scene().createObject(name, parent);
    o->setPosition({5, 5, 0});
    return *o;
  }
  Outcome touch(const char* weaponTemplate, const std::string& name) {
    startLevel();
    Object& t = target(name);
    Ref<Object> rope(t.parent() && t.parent()->name() == "Rope" ? t.parent() : nullptr);
    Ref<Object> weapon(engine.instantiate(weaponTemplate, Vec3(4, 5, 0), Quat(1, 0, 0, 0)));
    engine.frame(kFrame);  // the weapon takes its body
    Collision2D hit;
    hit.object = &t;
    hit.contacts.push_back({{4.5f, 5}, {1, 0}, 0});
    for (auto& c : weapon->components()) c->onCollisionEnter(hit);
    Outcome o;
    o.bodyRemoved = !weapon->getComponent<RigidBody2D>();
    o.stuckInTarget = weapon->parent() == &t;
    o.targetGone = t.destroying();
    o.ropeGone = rope && rope->destroying();
    o.enemyDead = enemy(1).IsDead;
    o.gameOver = manager().GameOver && manager().KnifeOfLevel == 0;
    auto* hinge = t.getComponent<HingeJoint2D>();
    o.partCut = hinge && !hinge->enabled();
    run(2.1f);
    o.weaponGone = !weapon.get();
    return o;
  }
};

bool operator==(const Outcome& a, const Outcome& b) {
  return a.weaponGone == b.weaponGone && a.bodyRemoved == b.bodyRemoved && a.stuckInTarget == b.stuckInTarget && a.targetGone == b.targetGone &&
         a.ropeGone == b.ropeGone && a.enemyDead == b.enemyDead && a.gameOver == b.gameOver && a.partCut == b.partCut;
}
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{gone " << o.weaponGone << ", no body " << o.bodyRemoved << ", stuck " << o.stuckInTarget << ", target gone " << o.targetGone
             << ", rope gone " << o.ropeGone << ", dead " << o.enemyDead << ", over " << o.gameOver << ", cut "
             << o.partCut << "}";
}

struct Case {
  const char* touched;
  Outcome outcome;
};

TEST_F(WeaponsTest, AKnifeTellsWhatItTouchedByName) {
  const Case cases[] = {
      {"TNT1", {.weaponGone = true}},
      {"Baloon", {.targetGone = true}},
      {"Stone2", {.stuckInTarget = true}},
      {"rope4", {.weaponGone = true, .targetGone = true, .ropeGone = true}},
      {"WallLeft", {.weaponGone = true}},
      {"Crate1", {.weaponGone = true, .stuckInTarget = true}},
      {"AllieHead", {.gameOver = true}},
      {"CharHead", {.bodyRemoved = true, .stuckInTarget = true, .enemyDead = true, .partCut = true}},
      {"Platform", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(touch("rescue/knife", c.touched), c.outcome) << c.touched;
}

TEST_F(WeaponsTest, AnArrowTellsWhatItTouchedByName) {
  const Case cases[] = {
      {"Platform1", {.bodyRemoved = true, .stuckInTarget = true}},
      {"Knife", {.bodyRemoved = true}},
      {"TNT", {.bodyRemoved = true}},
      {"WheelBig", {.weaponGone = true, .bodyRemoved = true, .stuckInTarget = true}},
      {"Baloon", {.weaponGone = true, .targetGone = true}},
      {"AllieHead", {.bodyRemoved = true, .stuckInTarget = true, .gameOver = true}},
      {"rope2", {.weaponGone = true, .targetGone = true, .ropeGone = true}},
      {"CharHead", {.weaponGone = true, .bodyRemoved = true, .stuckInTarget = true, .enemyDead = true}},
      {"Obstacle", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(touch("rescue/arrow", c.touched), c.outcome) << c.touched;
}

TEST_F(WeaponsTest, ASecondWeaponOnADeadEnemyCountsNothing) {
  for (const char* weapon : {"rescue/knife", "rescue/arrow"}) {
    startLevel();
    engine.frame(kFrame);
    enemy(1).markDead();
    engine.frame(kFrame);
    ASSERT_EQ(manager().BadPeopleInScene, 1);
    Object& part = at("Enemy1/Ragdoll/CharHead");
    Object* w = engine.instantiate(weapon, Vec3(part.position().x - 0.5f, part.position().y, 0), Quat(1, 0, 0, 0));
    engine.frame(kFrame);
    Collision2D hit;
    hit.object = &part;
    for (auto& c : w->components()) c->onCollisionEnter(hit);
    run(0.2f);
    EXPECT_EQ(manager().BadPeopleInScene, 1) << weapon;
  }
}

}  // namespace
}  // namespace rd::test
