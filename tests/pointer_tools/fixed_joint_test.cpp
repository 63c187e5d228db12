// Welding with the secondary button: two picks weld the first to the second with the line between
// them; an empty pick changes nothing; an object cannot be welded to itself or to a body-less one.
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/physics/fixed_joint.h"
#include "platform/render/line_renderer.h"
#include "pointer_tools/fixed_joint.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using pointer_tools::fixedJoint;

class WeldTest : public PointerToolsTest {
protected:
  WeldTest() { welder = make("Playground")->addComponent<fixedJoint>(); }
  Object* weldable(const std::string& name, Vec3 at) {
    Object* o = box(name, at);
    o->addComponent<LineRenderer>();
    return o;
  }
  fixedJoint* welder = nullptr;
};

TEST_F(WeldTest, AnEmptyPickBetweenTwoObjectsChangesNothingAndTheyAreWelded) {
  Object* a = weldable("Crate", {-2, 0, 0});
  Object* b = weldable("Plank", {2, 1, 0});
  a->setRotationZ(90);
  frame();
  rightClick({-2, 0, 0});
  EXPECT_EQ(welder->firstObject.get(), a);
  rightClick({0, 4, 0});  // empty space
  EXPECT_EQ(welder->firstObject.get(), a);
  rightClick({2, 1, 0});
  auto* joint = a->getComponent<FixedJoint2D>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody(), &body(b));
  EXPECT_EQ(b->getComponent<FixedJoint2D>(), nullptr);
  EXPECT_EQ(welder->firstObject.get(), nullptr);
  EXPECT_EQ(welder->secondObject.get(), nullptr);

  // The line moves with the crate and runs from it to the plank.
  LineRenderer* line = a->getComponent<LineRenderer>();
  EXPECT_EQ(welder->lineRenderer.get(), line);
  EXPECT_FALSE(line->useWorldSpace);
  ASSERT_EQ(line->positionCount(), 2);
  const Vec3 from = a->transformPoint(line->position(0));
  const Vec3 to = a->transformPoint(line->position(1));
  EXPECT_NEAR(from.x, -2, 1e-4f);
  EXPECT_NEAR(to.x, 2, 1e-4f);
  EXPECT_NEAR(to.y, 1, 1e-4f);

  // Welded, they move as one: a knock on the crate swings the pair without changing its shape.
  body(a).setVelocity({0, 3});
  run(0.5f);
  EXPECT_GT(b->position2D().y, 1.05f) << "the plank came along";
  EXPECT_NEAR(glm::length(b->position2D() - a->position2D()), std::sqrt(17.0f), 0.02f);
  EXPECT_NEAR(std::remainder(b->rotationZ() - a->rotationZ(), 360.0f), -90, 0.5f);
}

TEST_F(WeldTest, ItselfOrSomethingWithoutABodyWeldsNothingWithOneLine) {
  Object* a = weldable("Crate", {-2, 0, 0});
  Object* floor = make("Floor", {2, -2, 0});
  floor->addComponent<BoxCollider2D>()->setSize({4, 1});
  frame();
  struct Case {
    Vec3 first, second;
    const char* line;
  };
  const Case cases[] = {
      {{-2, 0, 0}, {-2.2f, 0.2f, 0}, "cannot weld /Crate to itself"},
      {{-2, 0, 0}, {2, -2, 0}, "cannot weld /Floor: it has no rigid body"},
      {{2, -2, 0}, {-2, 0, 0}, "cannot weld /Floor: it has no rigid body"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    rightClick(c.first);
    rightClick(c.second);
    EXPECT_EQ(a->getComponent<FixedJoint2D>(), nullptr) << c.line;
    EXPECT_EQ(floor->getComponent<FixedJoint2D>(), nullptr) << c.line;
    EXPECT_TRUE(log.contains(c.line)) << log.text();
    EXPECT_EQ(welder->firstObject.get(), nullptr) << "the next pick starts a new pair";
  }
}

}  // namespace
}  // namespace rd::test
